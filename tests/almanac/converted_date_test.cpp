// One day as the conversions describe it: its Gregorian side and its place in the compiled list.
#include "almanac/converted_date.h"

#include <gtest/gtest.h>

#include "tests/support/compiled_years.h"

namespace tavoli {
namespace {

using testing::CompiledYear;

TEST(ConvertedDate, TheGregorianSideOfADay) {
  const ConvertedDate day = DescribeGregorianDay(DateToJD(1998, 5, 26));
  EXPECT_EQ(day.date, (CalendarDate{1998, 5, 26}));
  EXPECT_EQ(day.weekday, 2);  // Tuesday
  EXPECT_EQ(day.dayName, (SexagenaryPair{9, 9}));  // 癸酉, 1929 days (32 cycles and 9) after 甲子 on 12 February 1993
  EXPECT_FALSE(day.lunar.has_value());
  EXPECT_EQ(DescribeGregorianDay(DateToJD(1582, 10, 15)).weekday, 5);  // the Friday after Thursday 4 October
}

TEST(ConvertedDate, ADayOfALunationCarriesItsMonthAndLunarYear) {
  const YearAlmanac& almanac = CompiledYear(1998);
  const ConvertedDate first = DescribeDayOfLunation(almanac, almanac.newMoonDay[0], 0, 1);
  ASSERT_TRUE(first.lunar.has_value());
  EXPECT_EQ(first.lunar->monthCode, 12);
  EXPECT_EQ(first.lunar->year.place, LunarYearPlace::Previous);
  const ConvertedDate leap = DescribeDayOfLunation(almanac, almanac.newMoonDay[6] + 2, 6, 3);
  EXPECT_EQ(leap.lunar->monthCode, 105);
  EXPECT_TRUE(leap.lunar->isLeap());
  EXPECT_EQ(leap.lunar->year.place, LunarYearPlace::OfSelectedYear);
  EXPECT_EQ(leap.lunar->year.name, (SexagenaryPair{4, 2}));  // 戊寅
  EXPECT_EQ(leap.date, (CalendarDate{1998, 6, 26}));
}

}  // namespace
}  // namespace tavoli
