/*
 * Turns calendar numbers into Chinese texts by looking them up in constant tables. The functions
 * bring their number to a 0-based position where it is not one already, and At answers a position
 * outside the table with an empty string. Stems and branches are also wrapped by one period first.
 * The order of each table is therefore part of its function's contract.
 */
#include "core/calendar_names.h"

#include <array>

#include "core/month_code.h"

namespace tavoli::internal {

namespace {

constexpr std::array<std::string_view, 24> TermNames = {
    "小寒", "大寒", "立春", "雨水", "驚蟄", "春分", "清明", "穀雨", "立夏", "小滿", "芒種", "夏至",
    "小暑", "大暑", "立秋", "處暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

// Two blanks pad the two-character months to the six Big5 bytes of "十一月", so that columns line up.
constexpr std::array<std::string_view, 12> LunarMonthTexts = {
    "  正月", "  二月", "  三月", "  四月", "  五月", "  六月",
    "  七月", "  八月", "  九月", "  十月", "十一月", "十二月"};

constexpr std::array<std::string_view, 12> GregorianMonthTexts = {
    "  一月", "  二月", "  三月", "  四月", "  五月", "  六月",
    "  七月", "  八月", "  九月", "  十月", "十一月", "十二月"};

constexpr std::array<std::string_view, 30> LunarDayTexts = {
    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};

constexpr std::array<std::string_view, 10> StemTexts = {"甲", "乙", "丙", "丁", "戊",
                                                        "己", "庚", "辛", "壬", "癸"};

constexpr std::array<std::string_view, 12> BranchTexts = {"子", "丑", "寅", "卯", "辰", "巳",
                                                          "午", "未", "申", "酉", "戌", "亥"};

constexpr std::array<std::string_view, 12> ZodiacTexts = {"鼠", "牛", "虎", "兔", "龍", "蛇",
                                                          "馬", "羊", "猴", "雞", "狗", "豬"};

// Sunday comes first to match WeekdayOf: JD 2451544.5 gives 2451546 % 7 = 6, "星期六".
constexpr std::array<std::string_view, 7> WeekdayTexts = {
    "星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};

constexpr std::array<std::string_view, 4> PhaseTexts = {"朔", "上弦", "望", "下弦"};

constexpr std::string_view LeapPrefix = "閏";
// As wide as "閏" in Big5, so ordinary and leap months take the same width.
constexpr std::string_view OrdinaryPrefix = "  ";

// The text at a 1-based or 0-based position, or "" outside the table.
template <std::size_t N>
std::string At(const std::array<std::string_view, N>& table, int index) {
  if (index < 0 || index >= static_cast<int>(N)) return {};
  return std::string(table[index]);
}

// Brings a cycle index that may be one period out on either side back into 0..period-1.
int WrapOnce(int i, int period) {
  // For period 10, -1 becomes 9 and 19 becomes 9, but 20 becomes 10, which At then refuses.
  if (i < 0) i += period;
  if (i >= period) i -= period;
  return i;
}

}  // namespace

std::string TermName(int n) {
  // Only one year is taken off: 25 becomes 1, "小寒", while 49 becomes 25 and gives "".
  if (n >= 25) n -= 24;
  return At(TermNames, n - 1);
}

std::string LunarMonthName(int code) {
  const std::string name(IsLeapMonthCode(code) ? LeapPrefix : OrdinaryPrefix);
  // Code 105 gives "閏" followed by "  五月", its blanks kept; code 5 is used as the month directly.
  return name + At(LunarMonthTexts, (IsLeapMonthCode(code) ? MonthOfCode(code) : code) - 1);
}

std::string PlainLunarMonthName(int code) {
  std::string name = LunarMonthName(code);
  // Erasing single bytes is safe for UTF-8, as no byte of a multi-byte character equals a blank.
  std::erase(name, ' ');
  return name;
}

std::string GregorianMonthName(int month) { return At(GregorianMonthTexts, month - 1); }

std::string LunarDayName(int day) { return At(LunarDayTexts, day - 1); }

std::string StemName(int i) { return At(StemTexts, WrapOnce(i, 10)); }

std::string BranchName(int i) { return At(BranchTexts, WrapOnce(i, 12)); }

// Not wrapped, unlike BranchName: 12 gives "" here but "子" there.
std::string ZodiacName(int branch) { return At(ZodiacTexts, branch); }

std::string WeekdayName(JD jd) { return At(WeekdayTexts, WeekdayOf(jd)); }

std::string PhaseName(int kind) { return At(PhaseTexts, kind); }

}  // namespace tavoli::internal
