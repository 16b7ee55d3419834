// Conversions through a Calendar that keeps the years it compiled.
#include <gtest/gtest.h>

#include <chrono>

#include "tavoli/tavoli.h"

namespace {

using namespace std::chrono;
using tavoli::Calendar;
using tavoli::CivilDate;
using tavoli::Refusal;

TEST(LibraryCalendar, AnyDayOfTheRangeInItsOwnYear) {
  Calendar calendar(2);
  const auto leap = calendar.ToLunar(sys_days{1998y / June / 24});
  ASSERT_TRUE(leap.ok());
  EXPECT_EQ(leap->monthName, "閏五月");
  // 2027's new year falls on 6 February.
  const auto newYear2027 = calendar.ToLunar(sys_days{2027y / February / 6});
  ASSERT_TRUE(newYear2027.ok());
  EXPECT_EQ(newYear2027->monthName, "正月");
  EXPECT_EQ(newYear2027->dayOfMonth, 1);
  // A third year pushes out the first; asking again compiles it anew with the same result.
  ASSERT_TRUE(calendar.ToLunar(sys_days{2100y / January / 1}).ok());
  const auto again = calendar.ToLunar(sys_days{1998y / June / 24});
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again->day, leap->day);
  EXPECT_EQ(again->monthName, "閏五月");
}

TEST(LibraryCalendar, KeepsTheYearsLeastLongAgoAskedFor) {
  Calendar calendar(2);
  const auto ask = [&](int year) { ASSERT_TRUE(calendar.ToLunar(sys_days{std::chrono::year{year} / June / 1}).ok()); };
  ask(1998);
  ask(1999);
  ask(1998);  // asked again: now 1999 is the one least recently asked for
  ask(2000);  // drops 1999, keeps 1998
  EXPECT_EQ(calendar.use().compiled, 3u);
  ask(1998);
  EXPECT_EQ(calendar.use().compiled, 3u);
  ask(1999);
  EXPECT_EQ(calendar.use().compiled, 4u);
  EXPECT_EQ(calendar.use().found, 2u);
}

TEST(LibraryCalendar, JulianDaysBeforeTheSwitch) {
  Calendar calendar;
  // The Julian 4 October 1582 is the proleptic Gregorian 14 October.
  const auto day = calendar.ToLunar(sys_days{1582y / October / 14});
  ASSERT_TRUE(day.ok());
  EXPECT_EQ(day->date, (CivilDate{1582, 10, 4}));
  EXPECT_EQ(*tavoli::CivilDateOf(sys_days{1582y / October / 15}), (CivilDate{1582, 10, 15}));
  EXPECT_EQ(*tavoli::DayOf({1582, 10, 4}) + days{1}, *tavoli::DayOf({1582, 10, 15}));
  EXPECT_EQ(tavoli::DayOf({1582, 10, 10}).refusal(), Refusal::GregorianDateMissing);
}

TEST(LibraryCalendar, RangeEndsAndDaysBeyondThem) {
  Calendar calendar;
  const auto first = calendar.ToLunar(*tavoli::DayOf({-103, 1, 1}));
  const auto last = calendar.ToLunar(*tavoli::DayOf({11000, 12, 31}));
  ASSERT_TRUE(first.ok());
  ASSERT_TRUE(last.ok());
  // Beyond the months of the first and the last year.
  EXPECT_EQ(calendar.ToLunar(*tavoli::DayOf({-104, 11, 1})).refusal(), Refusal::YearOutOfRange);
  EXPECT_EQ(calendar.ToLunar(*tavoli::DayOf({11001, 12, 31})).text(), "輸入年份必須為公元-103年至11000年.");
  EXPECT_EQ(calendar.YearOf(11001).refusal(), Refusal::YearOutOfRange);
  for (sys_days far : {sys_days::min(), sys_days::max(), sys_days{year::min() / January / 1}}) {
    EXPECT_EQ(calendar.ToLunar(far).refusal(), Refusal::YearOutOfRange);
  }
  EXPECT_EQ(calendar.FromLunar(-104, 1, false, 1).refusal(), Refusal::YearOutOfRange);
}

// What the library gives at the ends of its range it takes back: the months of the first year
// begin in the year before it, the 十二月 of the last year's lunar year ends in the year after it.
TEST(LibraryCalendar, TheEndsOfTheRangeTakeBackWhatTheyGive) {
  const Calendar calendar;
  const tavoli::Year first = calendar.YearOf(tavoli::FirstYear).value();
  const tavoli::Year last = calendar.YearOf(tavoli::LastYear).value();
  const auto lastEve = calendar.FromLunarYear(11000, {12, false, 29});
  ASSERT_TRUE(lastEve.ok()) << lastEve.text();
  EXPECT_EQ(lastEve->date.year, 11001);
  std::vector<tavoli::LunarDay> given{*lastEve};
  for (const tavoli::Year* year : {&first, &last}) {
    for (const sys_days day : {year->months().front().firstDay, year->months().back().firstDay +
                                                                     days{year->months().back().length - 1}}) {
      const auto lunar = calendar.ToLunar(day);
      ASSERT_TRUE(lunar.ok()) << tavoli::ToString(*tavoli::CivilDateOf(day)) << ": " << lunar.text();
      given.push_back(*lunar);
    }
  }
  EXPECT_EQ(given[1].date.year, -104);  // the month in progress on 1 January -103 began in -104
  for (const tavoli::LunarDay& day : given) {
    const std::string shown = tavoli::ToString(day.date);
    const auto back = calendar.ToLunar(day.day);
    ASSERT_TRUE(back.ok()) << shown << ": " << back.text();
    EXPECT_EQ(back->lunarDate(), day.lunarDate()) << shown;
    const auto again = calendar.FromLunarYear(day.lunarYearBegins, day.lunarDate());
    ASSERT_TRUE(again.ok()) << shown << ": " << again.text();
    EXPECT_EQ(again->day, day.day) << shown;
  }
  // A day after the last month the record holds is beyond it.
  const sys_days afterLast = last.months().back().firstDay + days{last.months().back().length};
  EXPECT_EQ(calendar.ToLunar(afterLast).refusal(), Refusal::YearOutOfRange);
  EXPECT_EQ(calendar.ToLunar(first.months().front().firstDay - days{1}).refusal(), Refusal::YearOutOfRange);
}

TEST(LibraryCalendar, CivilDatesFromJulianDayZeroToTheLastChronoYear) {
  // Julian Day 0 is 1 January 4713 BC (Julian), 24 November -4713 in the proleptic Gregorian.
  EXPECT_EQ(*tavoli::DayOf({-4712, 1, 1}), sys_days{year{-4713} / November / 24});
  EXPECT_EQ(*tavoli::CivilDateOf(sys_days{year{-4713} / November / 24}), (CivilDate{-4712, 1, 1}));
  EXPECT_EQ(*tavoli::CivilDateOf(sys_days{year{32767} / December / 31}), (CivilDate{32767, 12, 31}));
  EXPECT_EQ(tavoli::CivilDateOf(sys_days{year{-4713} / November / 23}).refusal(), Refusal::GregorianDateMissing);
  EXPECT_EQ(tavoli::CivilDateOf(sys_days::max()).refusal(), Refusal::GregorianDateMissing);
  EXPECT_EQ(tavoli::DayOf({-4713, 12, 31}).refusal(), Refusal::GregorianDateMissing);
  EXPECT_EQ(tavoli::DayOf({32768, 1, 1}).refusal(), Refusal::GregorianDateMissing);
}

TEST(LibraryCalendar, LunarToSolarDaysOfTheNextYearCarryThatYearsHolidays) {
  Calendar calendar;
  // 正月初一 of 1998 is 28 January 1998; the next one, 16 February 1999, is a holiday of 1999.
  const auto found = calendar.FromLunar(1998, 1, false, 1);
  ASSERT_TRUE(found.ok());
  ASSERT_EQ(found->size(), 2u);
  EXPECT_EQ((*found)[1].date, (CivilDate{1999, 2, 16}));
  EXPECT_EQ((*found)[1].lunarYear.name, "己卯");
  ASSERT_FALSE((*found)[1].observances.empty());
  EXPECT_EQ((*found)[1].observances[0].name, "農曆年初一");
}

TEST(LibraryCalendar, ADayOfALunarYearInTheNextGregorianYear) {
  Calendar calendar;
  const auto leap = calendar.FromLunarYear(1998, 5, true, 1);
  ASSERT_TRUE(leap.ok());
  EXPECT_EQ(leap->date, (CivilDate{1998, 6, 24}));
  // The last day of 戊寅's 十二月 is 15 February 1999, 大除夕 in the festivals of 1999.
  const auto eve = calendar.FromLunarYear(1998, 12, false, 30);
  ASSERT_TRUE(eve.ok());
  EXPECT_EQ(eve->date, (CivilDate{1999, 2, 15}));
  EXPECT_EQ(eve->lunarYear.name, "戊寅");
  ASSERT_FALSE(eve->observances.empty());
  EXPECT_EQ(eve->observances[0].name, "大除夕");
  // 1998's list holds a 十二月初五 of 丁丑 and of 戊寅; only the second is of 戊寅.
  EXPECT_EQ(calendar.FromLunarYear(1998, 12, false, 5).value().date, (CivilDate{1999, 1, 21}));
  EXPECT_EQ(calendar.FromLunarYear(1998, 6, true, 1).refusal(), Refusal::LunarDateMissing);
  EXPECT_EQ(calendar.FromLunarYear(11002, 1, false, 1).refusal(), Refusal::YearOutOfRange);
  EXPECT_EQ(calendar.FromLunarYear(-105, 12, false, 1).refusal(), Refusal::YearOutOfRange);
}

}  // namespace
