#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/calendar_names.h"

namespace tavoli {
namespace {

// Every list of names numbered from `first`: each name in its Big5 width, again at the numbers
// one period away that the list accepts, and "" at the numbers outside.
TEST(CalendarNames, EachListInOrderWithItsWidthRepeatsAndEnds) {
  struct NameList {
    const char* what;
    std::string (*name)(int);
    int first;
    std::vector<std::string> names;
    int width;
    std::vector<int> repeats;  // offsets that give the same name again
    std::vector<int> outside;
  };
  const NameList lists[] = {
      // 25 and on name the same terms of the next year.
      {"TermName", TermName, 1,
       {"小寒", "大寒", "立春", "雨水", "驚蟄", "春分", "清明", "穀雨", "立夏", "小滿", "芒種", "夏至",
        "小暑", "大暑", "立秋", "處暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"},
       4, {0, 24}, {0, -1, 49}},
      {"GregorianMonthName", GregorianMonthName, 1,
       {"  一月", "  二月", "  三月", "  四月", "  五月", "  六月", "  七月", "  八月", "  九月", "  十月",
        "十一月", "十二月"},
       6, {0}, {13}},
      {"LunarDayName", LunarDayName, 1,
       {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
        "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
        "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"},
       4, {0}, {0, 31}},
      // Stems and branches accept one period either side.
      {"StemName", StemName, 0, {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"}, 2, {-10, 0, 10}, {20}},
      {"BranchName", BranchName, 0,
       {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"}, 2, {-12, 0, 12}, {-13}},
  };
  for (const NameList& list : lists) {
    for (std::size_t i = 0; i < list.names.size(); ++i) {
      const int n = list.first + static_cast<int>(i);
      for (int offset : list.repeats) EXPECT_EQ(list.name(n + offset), list.names[i]) << list.what << "(" << n + offset << ")";
      EXPECT_EQ(TextWidth(list.names[i]), list.width) << list.what << "(" << n << ")";
    }
    for (int n : list.outside) EXPECT_EQ(list.name(n), "") << list.what << "(" << n << ")";
  }
}

TEST(CalendarNames, LunarMonthsWithTheirPrefix) {
  EXPECT_EQ(LunarMonthName(104), "閏  四月");
  EXPECT_EQ(LunarMonthName(111), "閏十一月");
  EXPECT_EQ(LunarMonthName(1), "    正月");
  EXPECT_EQ(LunarMonthName(12), "  十二月");
  for (int code = 1; code <= 12; ++code) {
    EXPECT_EQ(TextWidth(LunarMonthName(code)), 8) << code;
    EXPECT_EQ(TextWidth(LunarMonthName(code + 100)), 8) << code;
  }
  // Outside 1..12 only the prefix is left.
  EXPECT_EQ(LunarMonthName(0), "  ");
  EXPECT_EQ(LunarMonthName(13), "  ");
  EXPECT_EQ(LunarMonthName(113), "閏");
}

TEST(CalendarNames, Weekdays) {
  EXPECT_EQ(WeekdayName(2451544.5L), "星期六");  // 2000-01-01
  EXPECT_EQ(WeekdayName(2451545.4L), "星期六");
  EXPECT_EQ(WeekdayName(2451545.5L), "星期日");
  EXPECT_EQ(WeekdayName(2299160.5L), "星期五");  // 1582-10-15
  const char* names[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(WeekdayName(2451545.5L + i), names[i]);
    EXPECT_EQ(TextWidth(WeekdayName(2451545.5L + i)), 6);
  }
  EXPECT_EQ(WeekdayName(-3), "");  // a negative remainder
}

}  // namespace
}  // namespace tavoli
