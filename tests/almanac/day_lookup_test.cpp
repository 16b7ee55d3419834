// Where a day falls in the compiled year: its lunation and lunar day, its term, its names.
#include "almanac/day_lookup.h"

#include <gtest/gtest.h>

#include "tests/support/compiled_years.h"

namespace tavoli {
namespace {

using testing::CompiledYear;

TEST(DayLookup, LunationAndLunarDayOfADay) {
  const YearAlmanac& almanac = CompiledYear(1998);  // lunation 0 opens on 30 December 1997
  EXPECT_EQ(LunationOfDay(almanac, DateToJD(1997, 12, 1)), 0);  // before the list
  EXPECT_EQ(LunationOfDay(almanac, DateToJD(1997, 12, 30)), 0);
  EXPECT_EQ(LunarDayOf(almanac, DateToJD(1998, 1, 1), 0), 3);
  EXPECT_EQ(LunationOfDay(almanac, DateToJD(1998, 1, 28)), 1);  // 正月初一
  EXPECT_EQ(LunarDayOf(almanac, DateToJD(1998, 1, 28), 1), 1);
  EXPECT_EQ(LunationOfDay(almanac, almanac.newMoonDay[almanac.lastLunation] + 40), almanac.lastLunation);  // past the list
}

TEST(DayLookup, TermsAndNamesOfADay) {
  const YearAlmanac& almanac = CompiledYear(1998);
  EXPECT_EQ(TermOnDay(almanac, DateToJD(1998, 1, 5), 1, 24), 1);   // 小寒
  EXPECT_EQ(TermOnDay(almanac, DateToJD(1998, 1, 6), 1, 24), 0);
  EXPECT_EQ(TermOnDay(almanac, DateToJD(1998, 12, 22), 1, 24), 24);  // 冬至
  EXPECT_EQ(TermOnDay(almanac, DateToJD(1999, 1, 6), 1, 24), 0);    // the next 小寒 only counts as term 25
  EXPECT_EQ(TermOnDay(almanac, DateToJD(1999, 1, 6), 1, 28), 25);
  EXPECT_EQ(SexagenaryDayName(DateToJD(1993, 2, 12)), "甲子");
  EXPECT_EQ(SexagenaryDayName(DateToJD(1993, 2, 11)), "癸亥");
  EXPECT_EQ(SexagenaryName(4, 2), "戊寅");
  EXPECT_EQ(SexagenaryName(-1, 12), "癸子");  // wrapped once on each side
  EXPECT_EQ(SexagenaryName(SexagenaryPair{3, 1}), "丁丑");
}

}  // namespace
}  // namespace tavoli
