// Sexagenary days: the name of a day and the days of a year with a name, and their refusals.
#include "almanac/sexagenary_day.h"

#include <gtest/gtest.h>

#include "almanac/solar_to_lunar.h"
#include "tests/support/compiled_years.h"
#include "tests/support/dates.h"

namespace tavoli {
namespace {

using testing::CompiledYear;

using testing::Date;
// Checks three steps that build on one another: naming a day by its distance from a fixed epoch,
// finding the first day of a year with a given name, and stepping on by 60 days to list the rest.
// Names are pairs of stem and branch, both counted from 0. The list is also given a compiled year,
// which supplies lunar dates only when it is the year asked for.
constexpr SexagenaryPair JiaZi{0, 0};

TEST(SexagenaryOfDay, NamesDaysOnBothSidesOfTheEpoch) {
  EXPECT_EQ(SexagenaryOfDay(SexagenaryDayEpoch), JiaZi);
  EXPECT_EQ(SexagenaryOfDay(DateToJD(1993, 2, 11)), (SexagenaryPair{9, 11}));  // 癸亥
  EXPECT_EQ(SexagenaryOfDay(DateToJD(2000, 1, 1)), (SexagenaryPair{4, 6}));    // 戊午
  EXPECT_EQ(SexagenaryOfDay(DateToJD(1949, 10, 1)), JiaZi);
  // 600 days are ten whole cycles, so the name must come round again even far before the epoch,
  // where the distance is negative.
  EXPECT_EQ(SexagenaryOfDay(DateToJD(-103, 1, 1)), SexagenaryOfDay(DateToJD(-103, 1, 1) + 600));
}

TEST(FirstSexagenaryDate, JiaZi1993StartsAtTheEpoch) {
  const auto first = FirstSexagenaryDate(1993, 0, 0);
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(*first, SexagenaryDayEpoch);
  EXPECT_EQ(JDToDate(*NextSexagenaryDate(1993, *first)), Date(1993, 4, 13));
}

TEST(FirstSexagenaryDate, IsTheEarliestDayOfTheYearWithThatName) {
  for (int year : {-2636, -103, 1582, 1993, 1994, 2000, 11000}) {
    for (int stem = 0; stem < 10; ++stem) {
      for (int branch = stem % 2; branch < 12; branch += 2) {
        const auto first = FirstSexagenaryDate(year, stem, branch);
        ASSERT_TRUE(first.ok());
        const JD jan1 = DateToJD(year, 1, 1);
        EXPECT_GE(*first, jan1);
        // Any 60 days in a row hold each name once, so a match inside this window is the earliest
        // of the year.
        EXPECT_LT(*first, jan1 + 60);
        EXPECT_EQ(SexagenaryOfDay(*first), (SexagenaryPair{stem, branch}));
      }
    }
  }
  // When 1 January carries the name it comes first, before and after the epoch's year.
  EXPECT_EQ(*FirstSexagenaryDate(2000, 4, 6), DateToJD(2000, 1, 1));  // 戊午
  // 1 January 1993 is 42 days before the epoch: -42 wraps to 18, which gives stem 8 and branch 6.
  EXPECT_EQ(*FirstSexagenaryDate(1993, 8, 6), DateToJD(1993, 1, 1));  // 壬午
}

TEST(SexagenaryDatesOfYear, EndsWithTheThirtyFirstOfDecember) {
  const auto dates = SexagenaryDatesOfYear(CompiledYear(1998), 2000, 9, 11);  // 癸亥, 2000-12-31
  ASSERT_TRUE(dates.ok());
  EXPECT_EQ(dates->back().date, Date(2000, 12, 31));
  // Another 60 days would land in 2001, so the step yields no value instead of leaving the year.
  EXPECT_FALSE(NextSexagenaryDate(2000, dates->back().day).has_value());
  for (size_t i = 1; i < dates->size(); ++i) EXPECT_EQ((*dates)[i].day - (*dates)[i - 1].day, 60);
  // Another year than the compiled one has no lunar dates.
  for (const ConvertedDate& d : *dates) EXPECT_FALSE(d.lunar.has_value());
}

TEST(SexagenaryDatesOfYear, CompiledYearCarriesLunarDates) {
  const auto dates = SexagenaryDatesOfYear(CompiledYear(1998), 1998, 0, 0);
  ASSERT_TRUE(dates.ok());
  // The first is 17 January; five more steps of 60 days still fit in 1998, a sixth does not.
  EXPECT_EQ(dates->size(), 6u);
  for (const ConvertedDate& d : *dates) {
    ASSERT_TRUE(d.lunar.has_value());
    const auto lunar = SolarToLunar(CompiledYear(1998), d.date.month, d.date.day);
    EXPECT_EQ(d.lunar->monthCode, lunar->lunar->monthCode);
    EXPECT_EQ(d.lunar->day, lunar->lunar->day);
    EXPECT_EQ(d.lunar->year, lunar->lunar->year);
  }
}

TEST(FirstSexagenaryDate, RefusesEarlyYearsThenMismatchedPairs) {
  EXPECT_TRUE(FirstSexagenaryDate(-2636, 0, 0).ok());
  EXPECT_EQ(FirstSexagenaryDate(-2637, 0, 0).text(), "輸入年份必須為公元-2636年或以後.");
  // Both the year and the pair are bad here; the year is the one reported.
  EXPECT_EQ(FirstSexagenaryDate(-2637, 0, 1).refusal(), Refusal::YearBeforeCycles);
  EXPECT_EQ(FirstSexagenaryDate(1998, 0, 1).text(), "此干支組合並不合法!");  // 甲丑
  EXPECT_EQ(FirstSexagenaryDate(1998, 10, 0).refusal(), Refusal::SexagenaryMismatch);
  EXPECT_EQ(SexagenaryDatesOfYear(CompiledYear(1998), 1998, 1, 0).refusal(), Refusal::SexagenaryMismatch);
}

}  // namespace
}  // namespace tavoli
