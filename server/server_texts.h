/*
 * Holds the Chinese texts of refusals as compile-time constants. Some are whole sentences, others
 * are fragments that need a name in front. Limits written in digits repeat constants of
 * request_reading.h and must change with them.
 */
#pragma once
// The server's own texts for what it refuses; the almanac's refusals keep the library's texts.
#include <string_view>

namespace tavoli::server::texts {

inline constexpr std::string_view NotFound = "找不到此網頁";
// The two methods named here are those Refused lists in the Allow header of a 405.
inline constexpr std::string_view MethodNotAllowed = "只接受 GET 和 HEAD 請求";
inline constexpr std::string_view BadEncoding = "網址的編碼不正確";
inline constexpr std::string_view DotSegment = "網址不可含 . 或 .. 路徑";
inline constexpr std::string_view UnknownParameter = "不明的參數";
inline constexpr std::string_view RepeatedParameter = "重複的參數";
inline constexpr std::string_view NotAYear = "年份不是整數";
inline constexpr std::string_view NotADate = "日期不是 YYYY-MM-DD";
// Begins in mid-sentence: the parameter's name has to come before it.
inline constexpr std::string_view NotAFlag = "的值必須為 0 或 1";
inline constexpr std::string_view UnknownFeed = "不明的日曆內容 (可用 lunar, terms, phases, holidays)";
inline constexpr std::string_view YearsReversed = "to 的年份早於 from 的年份";
inline constexpr std::string_view UnexpectedBody = "GET 和 HEAD 請求不可帶有內容";
inline constexpr std::string_view OneHost = "請求須有一個 Host";
// The 10 is MostFeedYears; the 50 and 60 below are MostAnniversaries and LongestAnniversaryName.
inline constexpr std::string_view TooManyYears = "一次最多 10 年";
inline constexpr std::string_view TooManyAnniversaries = "一次最多 50 個紀念日";
inline constexpr std::string_view AnniversaryNameTooLong = "紀念日名稱最多 60 個字";
inline constexpr std::string_view NoAnniversary = "需要至少一個紀念日 (e=名稱:月:日 或 e=名稱:月:日:leap)";
inline constexpr std::string_view NotANumber = "不是整數";

}  // namespace tavoli::server::texts
