// The main window's year labels, the month list and the year notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "almanac/year_summary.h"
#include "text_test_years.h"

namespace tavoli {
namespace {

using testing::CompiledYear;

TEST(MonthListReport, OneLinePerLunationOf1998) {
  const YearAlmanac& almanac = CompiledYear(1998);
  TextLines list = MonthListReport(almanac);
  ASSERT_EQ(list.size(), 16u);
  EXPECT_EQ(list[0], "  十二月小 初一日:30/12/1997 星期二");
  EXPECT_EQ(list[1], "    正月大 初一日:28/ 1/1998 星期三");
  EXPECT_EQ(list[6], "閏  五月小 初一日:24/ 6/1998 星期三");
  EXPECT_EQ(list[15], "    二月小 初一日:18/ 3/1999 星期四");
}

TEST(YearNotesReport, Notes1998) {
  EXPECT_EQ(YearNotesReport(CompiledYear(1998)),
            (TextLines{"戊寅年為雙春兼閏五月", "", "黑色星期五：", "13/ 2", "13/ 3", "13/11", "", "藍月亮：", "無", "",
                       "復活節：12/ 4", "冬至　：22/12 星期二"}));
  EXPECT_EQ(SpringCount(CompiledYear(1998)), 2);
}

TEST(YearNotesReport, SpringNoteOfBlindAndPlainYears) {
  // 乙酉 began on 9 February 2005, after 立春, and ended before 立春 of 2006.
  EXPECT_EQ(YearNotesReport(CompiledYear(2005))[0], "乙酉年為盲年");
  EXPECT_EQ(SpringCount(CompiledYear(2005)), 0);
  // 己卯 began on 16 February 1999, after 立春, and 庚辰 after 立春 of 2000.
  EXPECT_EQ(YearNotesReport(CompiledYear(1999))[0], "己卯年為平年");
}

TEST(YearNotesReport, SecondFullMoonsOfAMonthInHongKongTime) {
  // 2018: full moons on 2 and 31 January and on 2 and 31 March (HKT).
  TextLines notes = YearNotesReport(CompiledYear(2018));
  auto blue = std::find(notes.begin(), notes.end(), "藍月亮：");
  ASSERT_NE(blue, notes.end());
  EXPECT_EQ(*(blue + 1), "31/ 1 星期三");
  EXPECT_EQ(*(blue + 2), "31/ 3 星期六");
  EXPECT_EQ(*(blue + 3), "");
}

TEST(YearLabels, Texts1998) {
  YearLabelTexts t = YearLabels(CompiledYear(1998));
  EXPECT_EQ(t.gregorianYear, "公元 1998 年");
  EXPECT_EQ(t.lunarYear, "農曆戊寅年");
  EXPECT_EQ(t.gregorianYearKind, "（平年）");
  EXPECT_FALSE(t.gregorianLeap);
  EXPECT_EQ(t.gregorianYearDays, "365 天.");
  EXPECT_EQ(t.lunarYearKind, "（閏年）");
  EXPECT_TRUE(t.lunarLeap);
  EXPECT_EQ(t.lunarYearDays, "384 天.");
  EXPECT_EQ(t.perihelion, "5/1");
  EXPECT_EQ(t.aphelion, "4/7");
  // TD - UT was a little over a minute in 1998.
  EXPECT_TRUE(t.tdMinusUt.starts_with("0 時 1 分 ") && t.tdMinusUt.ends_with(" 秒") && t.tdMinusUt.size() <= 20) << t.tdMinusUt;
}

// Years on flat stretches of the TD - UT table, where TD - UT is a whole number of seconds: the
// label shows that number, not one less.
TEST(YearLabels, WholeSecondsOfTDMinusUT) {
  const std::pair<int, const char*> cases[] = {
      {1700, "0 時 0 分 9 秒"},  {1708, "0 時 0 分 10 秒"}, {1715, "0 時 0 分 10 秒"}, {1720, "0 時 0 分 11 秒"},
      {1731, "0 時 0 分 11 秒"}, {1758, "0 時 0 分 15 秒"}, {1763, "0 時 0 分 15 秒"},
  };
  for (const auto& [year, delt] : cases) EXPECT_EQ(YearLabels(CompiledYear(year)).tdMinusUt, delt) << year;
}

TEST(YearLabels, YearsBeforeTheEra) {
  YearLabelTexts zero = YearLabels(CompiledYear(0));
  EXPECT_EQ(zero.gregorianYear, "公元前 1 年");
  EXPECT_EQ(zero.gregorianYearKind, "（閏年）");
  EXPECT_EQ(zero.gregorianYearDays, "366 天.");
  YearLabelTexts first = YearLabels(CompiledYear(-103));
  EXPECT_EQ(first.gregorianYear, "公元前 104 年");
  EXPECT_EQ(first.lunarYear, "農曆丁丑年");
}

}  // namespace
}  // namespace tavoli
