#pragma once
// What a conversion gives back: the one result type of the almanac and the library
// (tavoli/result.h), its value or a refusal carrying the system's own text, and those texts.
#include <string_view>

#include "tavoli/result.h"

namespace tavoli::internal {

inline constexpr std::string_view LunarDateMissingText = "此農曆日期並不存在!";
inline constexpr std::string_view GregorianDateMissingText = "此公曆日期並不存在!";
inline constexpr std::string_view YearBeforeCyclesText = "輸入年份必須為公元-2636年或以後.";
inline constexpr std::string_view SexagenaryMismatchText = "此干支組合並不合法!";
inline constexpr std::string_view YearOutOfRangeText = "輸入年份必須為公元-103年至11000年.";
// A day that exists, asked of a compiled year it does not belong to.
inline constexpr std::string_view DayOutsideYearText = "此公曆日期並不在這一年內!";

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
