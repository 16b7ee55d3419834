// Gregorian dates of the compiled year to lunar dates, and their refusals.
#include "almanac/solar_to_lunar.h"

#include <gtest/gtest.h>

#include "almanac/sexagenary_day.h"
#include "almanac/lunar_to_solar.h"
#include "tests/support/compiled_years.h"
#include "tests/support/dates.h"

namespace tavoli {
namespace {

using testing::CompiledYear;

using testing::Date;
// Converts Gregorian dates of a compiled year to lunar ones and takes the results back through
// LunarToSolar, so each direction checks the other. 1998 stands for a year with a leap month, and
// 1582 for the change from the Julian to the Gregorian calendar.
constexpr SexagenaryPair DingChou{3, 1}, WuYin{4, 2};

TEST(SolarToLunar, Year1998Examples) {
  struct Case {
    int month, day, code, lunarDay;
    SexagenaryPair year;
  };
  // 1 January still belongs to the lunar year before, which ends on 27 January. Code 105 is the
  // leap fifth month, 100 plus the month it repeats.
  for (const Case& c : {Case{1, 1, 12, 3, DingChou}, Case{1, 28, 1, 1, WuYin}, Case{6, 24, 105, 1, WuYin},
                        Case{12, 31, 11, 13, WuYin}}) {
    const auto result = SolarToLunar(CompiledYear(1998), c.month, c.day);
    ASSERT_TRUE(result.ok()) << c.month << "-" << c.day;
    EXPECT_EQ(result->lunar->monthCode, c.code) << c.month << "-" << c.day;
    EXPECT_EQ(result->lunar->day, c.lunarDay) << c.month << "-" << c.day;
    EXPECT_EQ(result->lunar->year.name, c.year) << c.month << "-" << c.day;
    EXPECT_EQ(result->dayName, SexagenaryOfDay(DateToJD(1998, c.month, c.day)));
  }
}

// 1582 drops 5..14 October: the lunar days run on from the Julian 4 to the Gregorian 15 October.
TEST(SolarToLunar, EveryDayOfTheYearRoundTrips) {
  for (int year : {1998, 1582}) {
    const YearAlmanac& almanac = CompiledYear(year);
    int days = 0;
    // Stepping by Julian day rather than by month and day passes over the dropped dates of 1582 by
    // itself, which leaves 355 days.
    for (JD day = DateToJD(year, 1, 1); day <= DateToJD(year, 12, 31); day += 1) {
      const CalendarDate date = JDToDate(day);
      const auto lunar = SolarToLunar(almanac, date.month, date.day);
      ASSERT_TRUE(lunar.ok()) << year << "-" << date.month << "-" << date.day;
      EXPECT_EQ(lunar->day, day);
      // The record spans more than twelve lunations, so a month code can occur twice in it; the
      // lunation says which one is meant.
      const auto back = LunarToSolar(almanac, lunar->lunar->monthCode, lunar->lunar->day, lunar->lunar->lunation);
      ASSERT_TRUE(back.ok());
      EXPECT_EQ(back->date, date);
      EXPECT_EQ(back->lunar->year, lunar->lunar->year);
      ++days;
    }
    EXPECT_EQ(days, year == 1582 ? 355 : 365);
  }
  const auto fourth = SolarToLunar(CompiledYear(1582), 10, 4);
  const auto fifteenth = SolarToLunar(CompiledYear(1582), 10, 15);
  EXPECT_EQ(fifteenth->lunar->day, fourth->lunar->day + 1);
  EXPECT_EQ(fourth->weekday, 4);     // Thursday
  EXPECT_EQ(fifteenth->weekday, 5);  // Friday
  const auto next = LunarToSolar(CompiledYear(1582), fourth->lunar->monthCode, fourth->lunar->day + 1, fourth->lunar->lunation);
  EXPECT_EQ(next->date, Date(1582, 10, 15));
}

TEST(SolarToLunar, RefusesDatesTheYearDoesNotHave) {
  // 5 and 14 October are the first and last dates dropped from 1582. The 15th, tried after the
  // loop, must be accepted again.
  const std::pair<int, std::pair<int, int>> cases[] = {
      {1998, {2, 29}}, {1998, {4, 31}}, {1998, {13, 1}}, {1998, {1, 0}}, {1582, {10, 5}}, {1582, {10, 14}}};
  for (const auto& [year, date] : cases) {
    const auto refused = SolarToLunar(CompiledYear(year), date.first, date.second);
    EXPECT_FALSE(refused.ok()) << year << "-" << date.first << "-" << date.second;
    EXPECT_EQ(refused.text(), "此公曆日期並不存在!");
  }
  EXPECT_TRUE(SolarToLunar(CompiledYear(1582), 10, 15).ok());
}

}  // namespace
}  // namespace tavoli
