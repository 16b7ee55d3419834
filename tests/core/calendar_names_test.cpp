#include <gtest/gtest.h>

#include <string>

#include "core/calendar_names.h"

namespace tavoli {
namespace {

TEST(CalendarNames, SolarTerms) {
  const char* names[] = {"小寒", "大寒", "立春", "雨水", "驚蟄", "春分", "清明", "穀雨",
                         "立夏", "小滿", "芒種", "夏至", "小暑", "大暑", "立秋", "處暑",
                         "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
  for (int n = 1; n <= 24; ++n) {
    EXPECT_EQ(TermName(n), names[n - 1]);
    EXPECT_EQ(TermName(n + 24), names[n - 1]);  // the same term of the next year
    EXPECT_EQ(TextWidth(TermName(n)), 4);
  }
  EXPECT_EQ(TermName(24), "冬至");
  EXPECT_EQ(TermName(25), "小寒");
  EXPECT_EQ(TermName(0), "");
  EXPECT_EQ(TermName(-1), "");
  EXPECT_EQ(TermName(49), "");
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

TEST(CalendarNames, GregorianMonthsAndLunarDays) {
  EXPECT_EQ(GregorianMonthName(1), "  一月");
  EXPECT_EQ(GregorianMonthName(10), "  十月");
  EXPECT_EQ(GregorianMonthName(11), "十一月");
  EXPECT_EQ(GregorianMonthName(12), "十二月");
  EXPECT_EQ(GregorianMonthName(13), "");
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(TextWidth(GregorianMonthName(m)), 6) << m;

  const char* days[] = {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
                        "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
                        "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
  for (int d = 1; d <= 30; ++d) {
    EXPECT_EQ(LunarDayName(d), days[d - 1]);
    EXPECT_EQ(TextWidth(LunarDayName(d)), 4);
  }
  EXPECT_EQ(LunarDayName(0), "");
  EXPECT_EQ(LunarDayName(31), "");
}

TEST(CalendarNames, StemsAndBranchesAcceptOnePeriodEitherSide) {
  const char* stems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
  const char* branches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
  for (int i = -10; i <= 19; ++i) {
    EXPECT_EQ(StemName(i), stems[(i + 10) % 10]) << i;
    EXPECT_EQ(TextWidth(StemName(i)), 2);
  }
  for (int i = -12; i <= 23; ++i) {
    EXPECT_EQ(BranchName(i), branches[(i + 12) % 12]) << i;
    EXPECT_EQ(TextWidth(BranchName(i)), 2);
  }
  EXPECT_EQ(StemName(-1), "癸");
  EXPECT_EQ(StemName(10), "甲");
  EXPECT_EQ(BranchName(-12), "子");
  EXPECT_EQ(BranchName(23), "亥");
  EXPECT_EQ(StemName(20), "");
  EXPECT_EQ(BranchName(-13), "");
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
