// The five date conversions on a compiled year, and their refusals.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "almanac/compile_year.h"
#include "almanac/ganzhi_day.h"
#include "almanac/ganzhi_year.h"
#include "almanac/lunar_to_solar.h"
#include "almanac/solar_to_lunar.h"
#include "core/julian_day.h"

namespace tavoli {
namespace {

// Checks the conversions between solar dates, lunar dates and sexagenary days and years, against
// known dates and against one another. Year fills an almanac on first request and hands out the
// same one afterwards, so the tests share compiled tables by const reference. Many expectations
// compare a date, lunation or name with a literal; the round-trip test instead sends the days of a
// year to lunar dates and back. Refused input is checked through ok() and through the refusal text
// or reason.
const YearAlmanac& Year(int year) {
  static std::map<int, YearAlmanac> compiled;
  auto [entry, added] = compiled.try_emplace(year);
  if (added) {
    // CompileYear takes just the almanac, so the year has to be in it before the call.
    entry->second.SelectedYear = year;
    EXPECT_TRUE(CompileYear(entry->second));
  }
  // std::map does not move its entries when others are added, so a reference obtained for 1998
  // stays valid after 1582 is compiled.
  return entry->second;
}

CalendarDate Date(int y, int m, int d) { return {y, m, d}; }
// Stem first, then branch, both counted from 0. One year on raises both by one here: 1997 is {3,
// 1}, 1998 {4, 2}, 1999 {5, 3}.
constexpr Ganzhi DingChou{3, 1}, WuYin{4, 2}, JiMao{5, 3}, JiaZi{0, 0};

// ---- lunar to solar ----

TEST(LunarToSolar, Year1998ExamplesAndTheirContinuations) {
  struct Case {
    int code, day;
    CalendarDate first;
    Ganzhi firstYear;
    CalendarDate second;
    Ganzhi secondYear;
  };
  // Both lunar dates occur twice in the list of 1998, which reaches into the neighbouring lunar
  // years. Month 12 day 5 falls on 3 January 1998, before the new year of 28 January, and again on
  // 21 January 1999.
  for (const Case& c : {Case{12, 5, Date(1998, 1, 3), DingChou, Date(1999, 1, 21), WuYin},
                        Case{1, 1, Date(1998, 1, 28), WuYin, Date(1999, 2, 16), JiMao}}) {
    const auto first = LunarToSolar(Year(1998), c.code, c.day);
    ASSERT_TRUE(first.ok()) << c.code;
    EXPECT_EQ(first->date, c.first);
    EXPECT_EQ(first->lunar->year.name, c.firstYear);
    // The last argument is the lunation where the search starts. Starting one past the first match
    // keeps that match from being found again.
    const auto second = LunarToSolar(Year(1998), c.code, c.day, first->lunar->lunation + 1);
    ASSERT_TRUE(second.ok()) << c.code;
    EXPECT_EQ(second->date, c.second);
    EXPECT_EQ(second->lunar->year.name, c.secondYear);
    // A month code occurs at most twice in the list.
    EXPECT_FALSE(LunarToSolar(Year(1998), c.code, c.day, second->lunar->lunation + 1).ok());
  }
  EXPECT_EQ(LunarToSolar(Year(1998), 12, 5)->lunar->year.place, LunarYearPlace::Previous);
  EXPECT_EQ(LunarToSolar(Year(1998), 5, 1)->date, Date(1998, 5, 26));
  // Code 105 is 100 plus the month number and means the leap fifth month; the plain 5 above finds
  // the ordinary month, 29 days earlier.
  const auto leap = LunarToSolar(Year(1998), 105, 1);
  EXPECT_EQ(leap->date, Date(1998, 6, 24));
  EXPECT_TRUE(leap->lunar->isLeap());
  EXPECT_EQ(leap->weekday, 3);  // a Wednesday
}

TEST(LunarToSolar, RefusesDatesTheListDoesNotHold) {
  for (const auto& [code, day] : {std::pair{1, 0}, {1, -3}, {13, 1}, {0, 1}, {104, 1}, {1, 31}}) {
    const auto result = LunarToSolar(Year(1998), code, day);
    EXPECT_FALSE(result.ok()) << code << "/" << day;
    EXPECT_EQ(result.refusal(), "此農曆日期並不存在!");
  }
}

TEST(LunarToSolar, DayThirtyOnlyInMonthsOfThirtyDays) {
  const YearAlmanac& a = Year(1998);
  for (int month = 1; month <= 12; ++month) {
    int firstLong = -1;
    // Running down to 0 leaves the earliest 30-day month in firstLong. For month 12 this matters:
    // the one from 30 December 1997 has 29 days, so the answer must be the later one, from 17
    // January 1999, whose day 30 is 15 February 1999.
    for (int i = a.LastLunation; i >= 0; --i) {
      if (a.MonthCode[i] == month && a.MonthLength[i] == 30) firstLong = i;
    }
    const auto result = LunarToSolar(a, month, 30);
    EXPECT_EQ(result.ok(), firstLong >= 0) << month;
    if (result.ok()) {
      EXPECT_EQ(result->lunar->lunation, firstLong);
      EXPECT_EQ(result->day, a.NewMoonDay[firstLong] + 29);
    }
  }
}

TEST(LunarToSolar, LeapChoiceOnlyForTheLeapMonthOfTheLunarYear) {
  for (int month = 0; month <= 13; ++month) {
    EXPECT_EQ(OffersLeapChoice(Year(1998), month), month == 5) << month;
    // 2034's list holds the leap eleventh month of the lunar year before.
    EXPECT_FALSE(OffersLeapChoice(Year(2034), month)) << month;
  }
}

TEST(LunarToSolar, ConsoleListsBothCodesOfAMonthNumber) {
  // A plain month number matches both codes here, 5 and 105, whereas LunarToSolar takes the code
  // exactly. The matches come in list order.
  const auto fifth = LunarToSolarAllMatches(Year(1998), 5, 1);
  ASSERT_EQ(fifth.size(), 2u);
  EXPECT_EQ(fifth[0].date, Date(1998, 5, 26));
  EXPECT_EQ(fifth[1].date, Date(1998, 6, 24));
  EXPECT_EQ(fifth[1].lunar->monthCode, 105);
  // In 2034 the leap eleventh month carried over from the lunar year of 2033 is found too.
  const auto eleventh = LunarToSolarAllMatches(Year(2034), 11, 1);
  ASSERT_EQ(eleventh.size(), 2u);
  EXPECT_EQ(eleventh[0].date, Date(2033, 12, 22));
  EXPECT_EQ(eleventh[0].lunar->monthCode, 111);
  EXPECT_EQ(eleventh[0].lunar->year.place, LunarYearPlace::Previous);
  EXPECT_EQ(eleventh[1].lunar->monthCode, 11);
  EXPECT_EQ(eleventh[1].date.year, 2034);
  EXPECT_TRUE(LunarToSolarAllMatches(Year(1998), 13, 1).empty());
  EXPECT_TRUE(LunarToSolarAllMatches(Year(1998), 5, 0).empty());
}

// ---- sexagenary day ----

TEST(GanzhiOfDay, NamesDaysOnBothSidesOfTheEpoch) {
  EXPECT_EQ(GanzhiOfDay(GanzhiDayEpoch), JiaZi);
  // The day before the epoch is offset -1 and has to wrap to the last pair, {9, 11}; the C++
  // remainder of a negative number would stay negative.
  EXPECT_EQ(GanzhiOfDay(DateToJD(1993, 2, 11)), (Ganzhi{9, 11}));  // 癸亥
  EXPECT_EQ(GanzhiOfDay(DateToJD(2000, 1, 1)), (Ganzhi{4, 6}));    // 戊午
  EXPECT_EQ(GanzhiOfDay(DateToJD(1949, 10, 1)), JiaZi);
  EXPECT_EQ(GanzhiOfDay(DateToJD(-103, 1, 1)), GanzhiOfDay(DateToJD(-103, 1, 1) + 600));
}

// ---- solar to lunar ----

TEST(SolarToLunar, Year1998Examples) {
  struct Case {
    int month, day, code, lunarDay;
    Ganzhi year;
  };
  for (const Case& c : {Case{1, 1, 12, 3, DingChou}, Case{1, 28, 1, 1, WuYin}, Case{6, 24, 105, 1, WuYin},
                        Case{12, 31, 11, 13, WuYin}}) {
    const auto result = SolarToLunar(Year(1998), c.month, c.day);
    ASSERT_TRUE(result.ok()) << c.month << "-" << c.day;
    EXPECT_EQ(result->lunar->monthCode, c.code) << c.month << "-" << c.day;
    EXPECT_EQ(result->lunar->day, c.lunarDay) << c.month << "-" << c.day;
    EXPECT_EQ(result->lunar->year.name, c.year) << c.month << "-" << c.day;
    EXPECT_EQ(result->dayGanzhi, GanzhiOfDay(DateToJD(1998, c.month, c.day)));
  }
}

// 1582 drops 5..14 October: the lunar days run on from the Julian 4 to the Gregorian 15 October.
TEST(SolarToLunar, EveryDayOfTheYearRoundTrips) {
  for (int year : {1998, 1582}) {
    const YearAlmanac& a = Year(year);
    int days = 0;
    // Stepping over Julian days and converting each to a date passes the gap of 1582 without a
    // special case: the day after 4 October comes out as 15 October.
    for (JD day = DateToJD(year, 1, 1); day <= DateToJD(year, 12, 31); day += 1) {
      const CalendarDate date = JDToDate(day);
      const auto lunar = SolarToLunar(a, date.month, date.day);
      ASSERT_TRUE(lunar.ok()) << year << "-" << date.month << "-" << date.day;
      EXPECT_EQ(lunar->day, day);
      // The lunation goes back in because a month code and day may name two dates in one list;
      // without it the first would be returned.
      const auto back = LunarToSolar(a, lunar->lunar->monthCode, lunar->lunar->day, lunar->lunar->lunation);
      ASSERT_TRUE(back.ok());
      EXPECT_EQ(back->date, date);
      EXPECT_EQ(back->lunar->year, lunar->lunar->year);
      ++days;
    }
    EXPECT_EQ(days, year == 1582 ? 355 : 365);
  }
  const auto fourth = SolarToLunar(Year(1582), 10, 4);
  const auto fifteenth = SolarToLunar(Year(1582), 10, 15);
  EXPECT_EQ(fifteenth->lunar->day, fourth->lunar->day + 1);
  EXPECT_EQ(fourth->weekday, 4);     // Thursday
  EXPECT_EQ(fifteenth->weekday, 5);  // Friday
  const auto next = LunarToSolar(Year(1582), fourth->lunar->monthCode, fourth->lunar->day + 1, fourth->lunar->lunation);
  EXPECT_EQ(next->date, Date(1582, 10, 15));
}

TEST(GregorianDateExists, FollowsJulianAndGregorianRules) {
  struct Case {
    int year, month, day;
    bool exists;
  };
  // 1900 is no leap year by the Gregorian rule but 1500 is one by the Julian, and 2000 is
  // divisible by 400. Year numbers run through 0, so -104 is a multiple of four and a Julian leap
  // year. The October days of 1582 are the edges of the gap.
  for (const Case& c : {Case{1900, 2, 29, false}, Case{1500, 2, 29, true}, Case{2000, 2, 29, true},
                        Case{1998, 2, 29, false}, Case{1582, 10, 4, true}, Case{1582, 10, 5, false},
                        Case{1582, 10, 14, false}, Case{1582, 10, 15, true}, Case{1998, 4, 31, false},
                        Case{1998, 4, 30, true}, Case{1998, 13, 1, false}, Case{1998, 0, 1, false},
                        Case{1998, 1, 0, false}, Case{-104, 2, 29, true}}) {
    EXPECT_EQ(GregorianDateExists(c.year, c.month, c.day), c.exists) << c.year << "-" << c.month << "-" << c.day;
  }
  const auto refused = SolarToLunar(Year(1998), 2, 29);
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.refusal(), "此公曆日期並不存在!");
}

// ---- sexagenary day to dates ----

TEST(FirstGanzhiDate, JiaZi1993StartsAtTheEpoch) {
  const auto first = FirstGanzhiDate(1993, 0, 0);
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(*first, GanzhiDayEpoch);
  EXPECT_EQ(JDToDate(*NextGanzhiDate(1993, *first)), Date(1993, 4, 13));
}

TEST(FirstGanzhiDate, IsTheEarliestDayOfTheYearWithThatName) {
  for (int year : {-2636, -103, 1582, 1993, 1994, 2000, 11000}) {
    for (int stem = 0; stem < 10; ++stem) {
      // Stem and branch advance together, so a pair occurs just when both are even or both odd: 60
      // of the 120. Stem 3 goes with branches 1, 3, 5, 7, 9 and 11.
      for (int branch = stem % 2; branch < 12; branch += 2) {
        const auto first = FirstGanzhiDate(year, stem, branch);
        ASSERT_TRUE(first.ok());
        const JD jan1 = DateToJD(year, 1, 1);
        EXPECT_GE(*first, jan1);
        EXPECT_LT(*first, jan1 + 60);
        EXPECT_EQ(GanzhiOfDay(*first), (Ganzhi{stem, branch}));
      }
    }
  }
  // When 1 January carries the name it comes first, before and after the epoch's year.
  EXPECT_EQ(*FirstGanzhiDate(2000, 4, 6), DateToJD(2000, 1, 1));  // 戊午
  // This day is 42 days before the epoch: 60 - 42 = 18, which gives stem 8 and branch 6.
  EXPECT_EQ(*FirstGanzhiDate(1993, 8, 6), DateToJD(1993, 1, 1));  // 壬午
}

TEST(GanzhiDatesOfYear, EndsWithTheThirtyFirstOfDecember) {
  const auto dates = GanzhiDatesOfYear(Year(1998), 2000, 9, 11);  // 癸亥, 2000-12-31
  ASSERT_TRUE(dates.ok());
  EXPECT_EQ(dates->back().date, Date(2000, 12, 31));
  EXPECT_FALSE(NextGanzhiDate(2000, dates->back().day).has_value());
  for (size_t i = 1; i < dates->size(); ++i) EXPECT_EQ((*dates)[i].day - (*dates)[i - 1].day, 60);
  // Another year than the compiled one has no lunar dates.
  for (const ConvertedDate& d : *dates) EXPECT_FALSE(d.lunar.has_value());
}

TEST(GanzhiDatesOfYear, CompiledYearCarriesLunarDates) {
  const auto dates = GanzhiDatesOfYear(Year(1998), 1998, 0, 0);
  ASSERT_TRUE(dates.ok());
  // JiaZi first falls on 17 January 1998, and five steps of 60 days reach 13 November. A seventh
  // date would need the first to fall by 5 January.
  EXPECT_EQ(dates->size(), 6u);
  for (const ConvertedDate& d : *dates) {
    ASSERT_TRUE(d.lunar.has_value());
    const auto lunar = SolarToLunar(Year(1998), d.date.month, d.date.day);
    EXPECT_EQ(d.lunar->monthCode, lunar->lunar->monthCode);
    EXPECT_EQ(d.lunar->day, lunar->lunar->day);
    EXPECT_EQ(d.lunar->year, lunar->lunar->year);
  }
}

TEST(FirstGanzhiDate, RefusesEarlyYearsThenMismatchedPairs) {
  EXPECT_TRUE(FirstGanzhiDate(-2636, 0, 0).ok());
  EXPECT_EQ(FirstGanzhiDate(-2637, 0, 0).refusal(), "輸入年份必須為公元-2636年或以後.");
  // Both year and pair are wrong here; the reason shows that the year is checked first.
  EXPECT_EQ(FirstGanzhiDate(-2637, 0, 1).reason(), RefusalReason::YearBeforeCycles);
  EXPECT_EQ(FirstGanzhiDate(1998, 0, 1).refusal(), "此干支組合並不合法!");  // 甲丑
  // Stem 10 passes the even-odd rule with branch 0, so the range 0 to 9 has to be checked as well.
  EXPECT_EQ(FirstGanzhiDate(1998, 10, 0).reason(), RefusalReason::GanzhiMismatch);
  EXPECT_EQ(GanzhiDatesOfYear(Year(1998), 1998, 1, 0).reason(), RefusalReason::GanzhiMismatch);
}

// ---- sexagenary year ----

TEST(GanzhiOfYear, NamesYearsFromTheFirstCycle) {
  struct Case {
    int year;
    Ganzhi name;
  };
  // The name follows from the distance to -2636. For 1998 that is 4634, which leaves 14 after
  // division by 60: stem 4, branch 2. For year 0 it is 2636, leaving 56: stem 6, branch 8.
  for (const Case& c : {Case{1984, {0, 0}}, Case{1985, {1, 1}}, Case{1983, {9, 11}}, Case{0, {6, 8}},
                        Case{-2636, {0, 0}}, Case{1998, WuYin}, Case{-103, DingChou}}) {
    const auto name = GanzhiOfYear(c.year);
    ASSERT_TRUE(name.ok());
    EXPECT_EQ(*name, c.name) << c.year;
  }
  EXPECT_EQ(GanzhiOfYear(-2637).refusal(), "輸入年份必須為公元-2636年或以後.");
  EXPECT_EQ(*GanzhiYearSentence(1998), "公元 1998 年為戊寅年.");
  // Year 0 is 1 BC, so the printed number is 1 minus the year: 1 + 103 = 104.
  EXPECT_EQ(*GanzhiYearSentence(-103), "公元前 104 年為丁丑年.");
  EXPECT_EQ(GanzhiYearSentence(-2637).reason(), RefusalReason::YearBeforeCycles);
}

TEST(YearsOfGanzhi, StartInTheFirstCycle) {
  EXPECT_EQ(YearsOfGanzhi(0, 0)->first, -2636);
  EXPECT_EQ(YearsOfGanzhi(9, 11)->first, -2577);
  EXPECT_EQ((1998 - YearsOfGanzhi(4, 2)->first) % 60, 0);  // 戊寅
  EXPECT_EQ(YearsOfGanzhi(0, 1).refusal(), "此干支組合並不合法!");
}

TEST(NearestYearsOfGanzhi, TwoAroundTheYearOrOneOnIt) {
  struct Case {
    int stem, branch, year;
    std::vector<int> years;
  };
  // A year that bears the name itself gives one answer; otherwise the nearest before and after, 60
  // years apart. {9, 11} asked for in -2636 has just -2577, since the one before, -2637, lies
  // ahead of the first cycle.
  for (const Case& c : {Case{4, 2, 2000, {1998, 2058}}, Case{3, 1, -100, {-103, -43}}, Case{0, 0, 1984, {1984}},
                        Case{0, 0, -2636, {-2636}}, Case{0, 0, -2600, {-2636, -2576}},
                        Case{9, 11, -2636, {-2577}}, Case{0, 0, 11000, {10984, 11044}}}) {
    const auto nearest = NearestYearsOfGanzhi(c.stem, c.branch, c.year);
    ASSERT_TRUE(nearest.ok());
    EXPECT_EQ(std::vector<int>(nearest->years.begin(), nearest->years.begin() + nearest->count), c.years)
        << c.year;
  }
  EXPECT_EQ(NearestYearsOfGanzhi(0, 1, -3000).reason(), RefusalReason::YearBeforeCycles);
  EXPECT_EQ(NearestYearsOfGanzhi(0, 1, 2000).reason(), RefusalReason::GanzhiMismatch);
  EXPECT_EQ(NearestYearText(1998), "AD 1998");
  EXPECT_EQ(NearestYearText(-103), "104 BC");
}

}  // namespace
}  // namespace tavoli
