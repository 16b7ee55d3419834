// A compiled year through the public API: the months, terms and days the programs show for 1998.
#include <gtest/gtest.h>

#include <chrono>
#include <utility>

#include "tavoli/tavoli.h"

namespace {

using namespace std::chrono;
using tavoli::CivilDate;
using tavoli::Refusal;
using tavoli::Year;

// Compiled once, on the first call, and kept until the program ends, so the references the tests
// take into its months, terms and notes stay valid. It is const because the tests share it.
const Year& Year1998() {
  static const Year year = *Year::Compile(1998);
  return year;
}

TEST(LibraryYear, MonthsOf1998FromDecemberToTheNextSpring) {
  const auto& months = Year1998().months();
  ASSERT_GE(months.size(), 16u);
  // "  十二月小 初一日:30/12/1997 星期二" opens the month list.
  EXPECT_EQ(months[0].name, "十二月");
  // The list opens with the lunar month already running on 1 January, not with the first to begin
  // in the year. Its 29 days from 30 December end on 27 January, the eve of the lunar new year.
  EXPECT_EQ(months[0].firstDate, (CivilDate{1997, 12, 30}));
  EXPECT_EQ(months[0].length, 29);
  EXPECT_EQ(months[0].lunarYear.name, "丁丑");
  // Names the Gregorian year in which the lunar year opened, so this month carries 1997 though
  // most of its days lie in 1998.
  EXPECT_EQ(months[0].lunarYearBegins, 1997);
  EXPECT_EQ(months.back().lunarYearBegins, 1999);
  const auto leap = std::find_if(months.begin(), months.end(), [](const auto& m) { return m.leap; });
  // Must stop the test here, since the lines below read through the iterator.
  ASSERT_NE(leap, months.end());
  EXPECT_EQ(leap->name, "閏五月");
  // The leap month repeats the number of the month before it; only the leap flag tells the two
  // apart.
  EXPECT_EQ(leap->number, 5);
  EXPECT_EQ(leap->firstDay, sys_days{1998y / June / 24});
  EXPECT_EQ(leap->lunarYear.name, "戊寅");
  EXPECT_EQ(Year1998().lunarYear().leapMonth, 5);
  EXPECT_TRUE(Year1998().lunarYear().leap);
  // Thirteen months: counted from 28 January 1998, 384 days lead to the next new year on 16
  // February 1999.
  EXPECT_EQ(Year1998().lunarYear().days, 384);
  EXPECT_EQ(Year1998().phases().size(), months.size());
  // "戊寅年 ... 閏五月小": the sizes index by index, as MonthSizeNameOf names them.
  const auto& sizes = Year1998().monthSizeNames();
  ASSERT_EQ(sizes.size(), months.size());
  EXPECT_EQ(sizes[0], "小");
  // Sizes run parallel to the months, so the leap month's position in one list indexes the other.
  EXPECT_EQ(sizes[leap - months.begin()], "小");
  for (std::size_t i = 0; i < months.size(); ++i) EXPECT_EQ(sizes[i], tavoli::MonthSizeNameOf(months[i].length));
}

TEST(LibraryYear, TheYearsNameAsTheProgramsGiveIt) {
  // Years are counted with a year 0, so a year y of 0 or below is shown as 1 - y before the era: 0
  // gives 1 and -103 gives 104.
  for (const auto& [year, name] : {std::pair{1998, "公元 1998"}, {-103, "公元前 104"}, {0, "公元前 1"}, {11000, "公元 11000"}}) {
    EXPECT_EQ(Year::Compile(year).value().eraYearName(), name) << year;
    EXPECT_EQ(tavoli::EraYearNameOf(year), name) << year;
  }
}

TEST(LibraryYear, SolarToLunarOf1998) {
  struct Case {
    year_month_day day;
    const char* year;
    const char* month;
    bool leap;
    const char* lunarDay;
    const char* weekday;
  } cases[] = {
      {1998y / January / 1, "丁丑", "十二月", false, "初三", "星期四"},
      {1998y / January / 28, "戊寅", "正月", false, "初一", "星期三"},
      {1998y / June / 24, "戊寅", "閏五月", true, "初一", "星期三"},
      {1998y / December / 31, "戊寅", "十一月", false, "十三", "星期四"},
  };
  for (const Case& c : cases) {
    // The sys_days form takes a day on the continuous count; the month and day form used further
    // down takes its year from the object. The first case follows from the month list: 初一 on 30
    // December makes 1 January 初三.
    const auto lunar = Year1998().ToLunar(sys_days{c.day});
    ASSERT_TRUE(lunar.ok()) << lunar.text();
    EXPECT_EQ(lunar->lunarYear.name, c.year);
    EXPECT_EQ(lunar->monthName, c.month);
    EXPECT_EQ(lunar->leap, c.leap);
    EXPECT_EQ(lunar->dayOfMonthName, c.lunarDay);
    EXPECT_EQ(lunar->weekdayName, c.weekday);
  }
  const auto june24 = Year1998().ToLunar(6, 24);
  ASSERT_TRUE(june24.ok());
  EXPECT_EQ(june24->dayName.name, "壬寅");
  EXPECT_EQ(june24->weekday, Wednesday);
}

TEST(LibraryYear, DaysCarryTheirTermAndHolidays) {
  const auto newYear = Year1998().ToLunar(1, 28);
  ASSERT_TRUE(newYear.ok());
  ASSERT_FALSE(newYear->observances.empty());
  EXPECT_EQ(newYear->observances[0].name, "農曆年初一");
  EXPECT_TRUE(newYear->observances[0].publicHoliday);
  const auto& spring = Year1998().terms()[2];
  EXPECT_EQ(spring.name, "立春");
  // Adding eight hours before cutting to days gives the Hong Kong day. From 16:00 UT on, the plain
  // UT day would be one too early and carry no term.
  const auto springDay = Year1998().ToLunar(floor<days>(spring.instant.ut + hours{8}));
  ASSERT_TRUE(springDay.ok());
  ASSERT_TRUE(springDay->term.has_value());
  EXPECT_EQ(springDay->term->name, "立春");
  EXPECT_EQ(Year1998().notes().lines.front(), "戊寅年為雙春兼閏五月");
  // The lunar year runs from 28 January 1998 to 15 February 1999, long enough to take in the 立春 of
  // both Februaries.
  EXPECT_EQ(Year1998().notes().springCount, 2);
}

// An instant's three forms agree: Hong Kong time is UT + 8 h (to the cut minute), and the JDE
// lies TD - UT after UT.
TEST(LibraryYear, InstantsInUtHongKongTimeAndTd) {
  const Year& year = Year1998();
  const auto& spring = year.terms()[2];
  EXPECT_EQ(spring.instant.hongKong.date, (CivilDate{1998, 2, 4}));
  EXPECT_EQ(year.notes().winterSolstice, sys_days{1998y / December / 22});
  const double deltaT = static_cast<double>(year.tdMinusUt().count());
  EXPECT_NEAR(deltaT, 63, 1);
  // Gathers instants from several sources, so that the agreement of the three forms is checked on
  // more than the solar terms.
  std::vector<tavoli::Instant> instants{year.perihelion(), year.aphelion()};
  for (const auto& term : year.recordTerms()) instants.push_back(term.instant);
  for (const auto& lunation : year.phases()) instants.push_back(lunation.fullMoon);
  for (const tavoli::Instant& instant : instants) {
    const auto hongKong = instant.ut + hours{8};
    const auto day = floor<days>(hongKong);
    // Seconds are cut, not rounded: 08:57:59 has to show as 08:57.
    const hh_mm_ss clock{floor<minutes>(hongKong - day)};
    EXPECT_EQ(*tavoli::CivilDateOf(day), instant.hongKong.date);
    EXPECT_EQ(clock.hours().count() * 60 + clock.minutes().count(), instant.hongKong.hour * 60 + instant.hongKong.minute);
    // 2440587.5 is the Julian day of 1970-01-01 00:00 UT, where the system clock's count starts;
    // the half is there because Julian days begin at noon.
    const double utJulianDay = duration<double, days::period>(instant.ut.time_since_epoch()).count() + 2440587.5;
    // The difference is in days, and 86400 turns it into seconds. One TD - UT value serves the
    // whole year, hence a tolerance of two seconds.
    EXPECT_NEAR((static_cast<double>(instant.tdJulianEphemerisDay) - utJulianDay) * 86400, deltaT, 2);
  }
  // The main window shows "5/1".
  EXPECT_EQ(year.perihelion().hongKong.date, (CivilDate{1998, 1, 5}));
}

TEST(LibraryYear, LunarToSolarGivesEveryMatchingDay) {
  // 十二月初五: 3 January 1998 (丁丑), then 21 January 1999 (戊寅).
  const auto fifth = Year1998().FromLunar(12, false, 5);
  ASSERT_TRUE(fifth.ok());
  // The month list touches two twelfth months, one at each end, so one lunar date gives two days
  // in time order. The second lies in January 1999: unlike ToLunar, this direction is not confined
  // to the Gregorian year.
  ASSERT_EQ(fifth->size(), 2u);
  EXPECT_EQ((*fifth)[0].date, (CivilDate{1998, 1, 3}));
  EXPECT_EQ((*fifth)[0].lunarYear.name, "丁丑");
  EXPECT_EQ((*fifth)[1].date, (CivilDate{1999, 1, 21}));
  EXPECT_EQ((*fifth)[1].lunarYear.name, "戊寅");
  // The day is in 1999, but its lunar year opened in 1998 and is still running.
  EXPECT_EQ((*fifth)[1].lunarYearBegins, 1998);
  const auto leapFirst = Year1998().FromLunar(5, true, 1);
  ASSERT_TRUE(leapFirst.ok());
  ASSERT_EQ(leapFirst->size(), 1u);
  EXPECT_EQ(leapFirst->front().date, (CivilDate{1998, 6, 24}));
}

TEST(LibraryYear, RefusalsCarryTheSystemsTexts) {
  EXPECT_EQ(Year1998().ToLunar(2, 28).refusal(), Refusal::None);
  EXPECT_EQ(Year1998().ToLunar(2, 28).text(), "");
  EXPECT_EQ(Year1998().ToLunar(2, 29).refusal(), Refusal::GregorianDateMissing);
  EXPECT_EQ(Year1998().ToLunar(2, 29).text(), "此公曆日期並不存在!");
  // The neighbouring days catch a limit that is off by one. The smallest and largest representable
  // days catch arithmetic done before the range check, which could overflow.
  for (sys_days other : {sys_days{1997y / December / 31}, sys_days{1999y / January / 1}, sys_days::min(), sys_days::max()}) {
    EXPECT_EQ(Year1998().ToLunar(other).refusal(), Refusal::DayOutsideYear);
  }
  // A day that exists but lies in another year says so.
  EXPECT_EQ(Year1998().ToLunar(sys_days{1999y / January / 1}).text(), "此公曆日期並不在這一年內!");
  // Lunar days run from 1 to 30, so these are the nearest values outside on each side.
  for (int day : {0, 31}) EXPECT_EQ(Year1998().FromLunar(5, false, day).text(), "此農曆日期並不存在!");
  // The leap month of 1998 follows the fifth, so a leap sixth is missing although an ordinary
  // sixth exists.
  EXPECT_EQ(Year1998().FromLunar(6, true, 1).refusal(), Refusal::LunarDateMissing);
  EXPECT_EQ(Year1998().FromLunar(13, false, 1).refusal(), Refusal::LunarDateMissing);
  // Stem and branch advance together day by day, so only pairs of equal parity occur; 0 and 1
  // differ.
  EXPECT_EQ(Year1998().DaysNamed(0, 1).text(), "此干支組合並不合法!");
  EXPECT_EQ(Year1998().DaysOfMonth(13).refusal(), Refusal::GregorianDateMissing);
}

TEST(LibraryYear, DaysOfAMonthWithTheirLunarDays) {
  const auto june = Year1998().DaysOfMonth(6);
  ASSERT_TRUE(june.ok());
  ASSERT_EQ(june->size(), 30u);
  // The list is indexed from zero: entry 23 is 24 June, the first day of the leap month, and entry
  // 22 the last day of the month before.
  EXPECT_EQ((*june)[23].monthName, "閏五月");
  EXPECT_EQ((*june)[23].dayOfMonth, 1);
  EXPECT_EQ((*june)[22].monthName, "五月");
  // October 1582 goes from the 4th to the 15th.
  const auto october1582 = Year::Compile(1582).value().DaysOfMonth(10);
  ASSERT_TRUE(october1582.ok());
  // 31 less the ten dates dropped, the 5th to the 14th.
  ASSERT_EQ(october1582->size(), 21u);
  EXPECT_EQ((*october1582)[3].date, (CivilDate{1582, 10, 4}));
  EXPECT_EQ((*october1582)[4].date, (CivilDate{1582, 10, 15}));
  // The dates jump by eleven but the day count by one, so weekdays and day names run on unbroken.
  EXPECT_EQ((*october1582)[4].day - (*october1582)[3].day, days{1});
}

TEST(LibraryYear, BothEndsOfTheRangeCompileAndOutsideIsRefused) {
  for (int y : {tavoli::FirstYear, tavoli::LastYear}) {
    const auto year = Year::Compile(y);
    ASSERT_TRUE(year.ok()) << y;
    EXPECT_EQ(year->terms().size(), 24u);
    // 1 January and 31 December are the days where a conversion would first need data from beyond
    // the supported years.
    const auto firstDay = tavoli::DayOf({y, 1, 1});
    const auto lastDay = tavoli::DayOf({y, 12, 31});
    ASSERT_TRUE(firstDay.ok() && lastDay.ok());
    EXPECT_TRUE(year->ToLunar(*firstDay).ok()) << y;
    EXPECT_TRUE(year->ToLunar(*lastDay).ok()) << y;
  }
  for (int y : {tavoli::FirstYear - 1, tavoli::LastYear + 1}) {
    const auto year = Year::Compile(y);
    EXPECT_EQ(year.refusal(), Refusal::YearOutOfRange) << y;
    EXPECT_EQ(year.text(), "輸入年份必須為公元-103年至11000年.");
  }
}

// A year's table of days, counted day by day, says of every day what the conversion of its
// month and day says: at both ends of the range, across the Julian-Gregorian switch, in a year
// with a leap month and in one that opens with a lunation in progress.
TEST(LibraryYear, TheTableOfDaysAgreesWithTheConversionOfEveryDay) {
  for (int y : {-103, 1582, 1998, 2027, 2033, 11000}) {
    const Year year = Year::Compile(y).value();
    for (int month = 1; month <= 12; ++month) {
      for (int d = 1; d <= 31; ++d) {
        const auto converted = year.ToLunar(month, d);
        // The loops try 31 days in every month, so dates such as 30 February or 10 October 1582
        // are refused and passed over; in 1998 that is 7 of 372.
        if (!converted) continue;
        // Feeds the day number found by month and day back through the other overload, so both
        // routes describe the same day.
        const auto counted = year.ToLunar(converted->day);
        ASSERT_TRUE(counted.ok()) << y << "-" << month << "-" << d;
        const std::string at = tavoli::ToString(converted->date);
        EXPECT_EQ(counted->date, converted->date) << at;
        EXPECT_EQ(counted->weekday, converted->weekday) << at;
        EXPECT_EQ(counted->dayName, converted->dayName) << at;
        EXPECT_EQ(counted->lunarYear, converted->lunarYear) << at;
        EXPECT_EQ(counted->lunarYearBegins, converted->lunarYearBegins) << at;
        EXPECT_EQ(counted->lunarDate(), converted->lunarDate()) << at;
        EXPECT_EQ(counted->monthName, converted->monthName) << at;
      }
    }
  }
}

}  // namespace
