// Lunar dates to Gregorian dates on the compiled month list, and their refusals.
#include "almanac/lunar_to_solar.h"

#include <gtest/gtest.h>

#include "tests/support/compiled_years.h"
#include "tests/support/dates.h"

namespace tavoli {
namespace {

using testing::CompiledYear;

using testing::Date;
// Stem and branch count from 0: 丁 is the fourth stem and 丑 the second branch, which gives {3, 1}.
// The next two years each move on by one in both.
constexpr SexagenaryPair DingChou{3, 1}, WuYin{4, 2}, JiMao{5, 3};

TEST(LunarToSolar, Year1998ExamplesAndTheirContinuations) {
  struct Case {
    int code, day;
    CalendarDate first;
    SexagenaryPair firstYear;
    CalendarDate second;
    SexagenaryPair secondYear;
  };
  for (const Case& c : {Case{12, 5, Date(1998, 1, 3), DingChou, Date(1999, 1, 21), WuYin},
                        Case{1, 1, Date(1998, 1, 28), WuYin, Date(1999, 2, 16), JiMao}}) {
    // Without a fourth argument the search starts at the front of the list, which opens with the
    // 十二月 of 30 December 1997. Its fifth day is four days later, 3 January 1998.
    const auto first = LunarToSolar(CompiledYear(1998), c.code, c.day);
    ASSERT_TRUE(first.ok()) << c.code;
    EXPECT_EQ(first->date, c.first);
    EXPECT_EQ(first->lunar->year.name, c.firstYear);
    // The fourth argument is the lunation to search from. One past the first hit skips that month
    // and reaches the next one with the same code, a lunar year later.
    const auto second = LunarToSolar(CompiledYear(1998), c.code, c.day, first->lunar->lunation + 1);
    ASSERT_TRUE(second.ok()) << c.code;
    EXPECT_EQ(second->date, c.second);
    EXPECT_EQ(second->lunar->year.name, c.secondYear);
    // A month code occurs at most twice in the list.
    EXPECT_FALSE(LunarToSolar(CompiledYear(1998), c.code, c.day, second->lunar->lunation + 1).ok());
  }
  EXPECT_EQ(LunarToSolar(CompiledYear(1998), 12, 5).value().lunar->year.place, LunarYearPlace::Previous);
  EXPECT_EQ(LunarToSolar(CompiledYear(1998), 5, 1).value().date, Date(1998, 5, 26));
  const auto leap = LunarToSolar(CompiledYear(1998), 105, 1);
  EXPECT_EQ(leap->date, Date(1998, 6, 24));
  EXPECT_TRUE(leap->lunar->isLeap());
  EXPECT_EQ(leap->weekday, 3);  // a Wednesday
}

TEST(LunarToSolar, RefusesDatesTheListDoesNotHold) {
  // Days 0 and -3 lie before a month's first day and 31 after the longest month's last. 13 and 0
  // are no month codes, and 104 would be a leap fourth month, while 1998 has a leap fifth.
  for (const auto& [code, day] : {std::pair{1, 0}, {1, -3}, {13, 1}, {0, 1}, {104, 1}, {1, 31}}) {
    const auto result = LunarToSolar(CompiledYear(1998), code, day);
    EXPECT_FALSE(result.ok()) << code << "/" << day;
    EXPECT_EQ(result.text(), "此農曆日期並不存在!");
  }
}

TEST(LunarToSolar, DayThirtyOnlyInMonthsOfThirtyDays) {
  const YearAlmanac& almanac = CompiledYear(1998);
  for (int month = 1; month <= 12; ++month) {
    int firstLong = -1;
    // Walking backwards leaves the earliest 30-day month in firstLong, or -1 if there is none. A
    // 29-day month with the right code must not end the search: the 十二月 of 30 December 1997 is
    // short, so day 30 falls in the one that begins on 17 January 1999.
    for (int i = almanac.lastLunation; i >= 0; --i) {
      if (almanac.monthCode[i] == month && almanac.monthLength[i] == 30) firstLong = i;
    }
    const auto result = LunarToSolar(almanac, month, 30);
    EXPECT_EQ(result.ok(), firstLong >= 0) << month;
    if (result.ok()) {
      EXPECT_EQ(result->lunar->lunation, firstLong);
      // newMoonDay is day 1, so day 30 is 29 days on.
      EXPECT_EQ(result->day, almanac.newMoonDay[firstLong] + 29);
    }
  }
}

TEST(LunarToSolar, LeapChoiceOnlyForTheLeapMonthOfTheLunarYear) {
  for (int month = 0; month <= 13; ++month) {
    EXPECT_EQ(OffersLeapChoice(CompiledYear(1998), month), month == 5) << month;
    // 2034's list holds the leap eleventh month of the lunar year before.
    EXPECT_FALSE(OffersLeapChoice(CompiledYear(2034), month)) << month;
  }
}

TEST(LunarToSolar, ConsoleListsBothCodesOfAMonthNumber) {
  // This takes a month number, so 5 matches code 5 and code 105.
  const auto fifth = LunarToSolarAllMatches(CompiledYear(1998), 5, 1);
  ASSERT_EQ(fifth.size(), 2u);
  EXPECT_EQ(fifth[0].date, Date(1998, 5, 26));
  EXPECT_EQ(fifth[1].date, Date(1998, 6, 24));
  EXPECT_EQ(fifth[1].lunar->monthCode, 105);
  // In 2034 the leap eleventh month carried over from the lunar year of 2033 is found too.
  const auto eleventh = LunarToSolarAllMatches(CompiledYear(2034), 11, 1);
  ASSERT_EQ(eleventh.size(), 2u);
  EXPECT_EQ(eleventh[0].date, Date(2033, 12, 22));
  // Matches come in list order, so here the leap month stands before the plain one.
  EXPECT_EQ(eleventh[0].lunar->monthCode, 111);
  EXPECT_EQ(eleventh[0].lunar->year.place, LunarYearPlace::Previous);
  EXPECT_EQ(eleventh[1].lunar->monthCode, 11);
  EXPECT_EQ(eleventh[1].date.year, 2034);
  EXPECT_TRUE(LunarToSolarAllMatches(CompiledYear(1998), 13, 1).empty());
  EXPECT_TRUE(LunarToSolarAllMatches(CompiledYear(1998), 5, 0).empty());
}

}  // namespace
}  // namespace tavoli
