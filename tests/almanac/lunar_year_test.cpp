// The lunar year of lunations and days, the leap-year test and the order of the lunar year's months.
#include "almanac/lunar_year.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/julian_day.h"
#include "tests/support/compiled_years.h"

namespace tavoli {
namespace {

using testing::CompiledYear;

constexpr SexagenaryPair DingChou{3, 1}, WuYin{4, 2}, JiMao{5, 3};

TEST(LunarYear, DaysBelongToTheLunarYearOfTheirLunation) {
  const YearAlmanac& almanac = CompiledYear(1998);  // 戊寅: 28 January 1998 to 15 February 1999
  struct Case {
    CalendarDate date;
    LunarYearOf year;
  };
  // The dates sit in pairs on both sides of each new year, 27 and 28 January 1998 and 15 and 16
  // February 1999, so a limit off by one day fails. 31 December shows that the Gregorian year's
  // end changes nothing.
  const Case cases[] = {
      {{1997, 12, 29}, {LunarYearPlace::Previous, DingChou}},  // before the list's first new moon
      {{1997, 12, 30}, {LunarYearPlace::Previous, DingChou}},
      {{1998, 1, 27}, {LunarYearPlace::Previous, DingChou}},
      {{1998, 1, 28}, {LunarYearPlace::OfSelectedYear, WuYin}},
      {{1998, 12, 31}, {LunarYearPlace::OfSelectedYear, WuYin}},
      {{1999, 2, 15}, {LunarYearPlace::OfSelectedYear, WuYin}},
      {{1999, 2, 16}, {LunarYearPlace::Next, JiMao}},
      {{1999, 3, 20}, {LunarYearPlace::Next, JiMao}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LunarYearOfDay(almanac, DateToJD(c.date.year, c.date.month, c.date.day)), c.year)
        << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
}

TEST(LunarYear, LunationsAtTheEndsOfTheListBelongToTheYearsAround) {
  std::vector<int> years = {-103, 1582, 1998, 2033, 2034, 4000};
  // A step of 101 also moves the last two digits (-100, 1, 102, 203), so the sample does not
  // consist of century years.
  for (int year = -100; year <= 4000; year += 101) years.push_back(year);
  for (int year : years) {
    const YearAlmanac& almanac = CompiledYear(year);
    const int first = LunarYearFirstOf(almanac);
    const int last = LunarYearLastOf(almanac);
    // The list has to open with at least one lunation of the year before. With first at 0 the loop
    // below would never test Previous.
    ASSERT_GT(first, 0) << year;
    for (int i = 0; i <= almanac.lastLunation; ++i) {
      const LunarYearPlace expected = i < first  ? LunarYearPlace::Previous
                                      : i > last ? LunarYearPlace::Next
                                                 : LunarYearPlace::OfSelectedYear;
      EXPECT_EQ(LunarYearOfLunation(almanac, i).place, expected) << year << " lunation " << i;
    }
  }
  // The 閏十一月 of 2033 opens the list of 2034 and belongs to the lunar year before.
  const YearAlmanac& y2034 = CompiledYear(2034);
  EXPECT_EQ(y2034.monthCode[0], 111);
  EXPECT_EQ(LunarYearOfLunation(y2034, 0).place, LunarYearPlace::Previous);
  // The lookup covers only the selected lunar year, so code 111 is not found although lunation 0
  // carries it.
  EXPECT_EQ(LunationOfMonthCode(y2034, 111), -1);
  EXPECT_EQ(JDToDate(y2034.newMoonDay[LunationOfMonthCode(y2034, 11)]).year, 2034);
}

TEST(LunarYear, LeapYearsHaveALeapMonthAndTheirMonthsInOrder) {
  const YearAlmanac& y1998 = CompiledYear(1998);
  // From 28 January to 31 December 1998 are 338 days, and 46 more lead to 15 February 1999.
  EXPECT_EQ(y1998.lunarYearDays, 384);
  EXPECT_TRUE(IsLeapLunarYear(y1998));
  EXPECT_FALSE(IsLeapLunarYear(CompiledYear(1999)));  // 354 days
  EXPECT_EQ(LunarYearMonthCodes(y1998), (std::vector<int>{1, 2, 3, 4, 5, 105, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(LunarYearMonthCodes(CompiledYear(1999)).size(), 12u);

  const std::vector<int> codes = LunarYearMonthCodes(y1998);
  for (size_t k = 0; k < codes.size(); ++k) {
    // At the ends the step stays where it is: after 12 comes 12, and before 1 comes 1. In between
    // it follows the list and not the numbers, from 5 to 105 and then to 6.
    EXPECT_EQ(NextMonthCodeInLunarYear(y1998, codes[k]), codes[k + 1 < codes.size() ? k + 1 : k]) << codes[k];
    EXPECT_EQ(PreviousMonthCodeInLunarYear(y1998, codes[k]), codes[k > 0 ? k - 1 : 0]) << codes[k];
    // Each month shows the lunation the lunar year has for it, in list order.
    if (k > 0) {
      // Code 12 occurs twice in this list, first at lunation 0. The chain holds only if the lookup
      // gives the later one, right after the 十一月.
      EXPECT_EQ(LunationOfMonthCode(y1998, codes[k]), LunationOfMonthCode(y1998, codes[k - 1]) + 1);
    }
  }
}

}  // namespace
}  // namespace tavoli
