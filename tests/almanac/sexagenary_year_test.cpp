// Sexagenary years: the name of a year and the years with a name, and their refusals.
#include "almanac/sexagenary_year.h"
#include "almanac/text_format.h"

#include <gtest/gtest.h>

namespace tavoli {
namespace {

// Checks the naming of years, the first year that bears a name, and the years with that name
// around a given year. Years are counted astronomically, so 0 is 1 BC and -103 is 104 BC, and the
// cycle starts at -2636.
constexpr SexagenaryPair DingChou{3, 1}, WuYin{4, 2}, JiMao{5, 3};

TEST(SexagenaryOfYear, NamesYearsFromTheFirstCycle) {
  struct Case {
    int year;
    SexagenaryPair name;
  };
  // The name follows from the distance to -2636: for 1998 it is 4634, which leaves 14 after whole
  // cycles, hence stem 4 and branch 2.
  for (const Case& c : {Case{1984, {0, 0}}, Case{1985, {1, 1}}, Case{1983, {9, 11}}, Case{0, {6, 8}},
                        Case{-2636, {0, 0}}, Case{1998, WuYin}, Case{-103, DingChou}}) {
    const auto name = SexagenaryOfYear(c.year);
    ASSERT_TRUE(name.ok());
    EXPECT_EQ(*name, c.name) << c.year;
  }
  EXPECT_EQ(SexagenaryOfYear(-2637).text(), "輸入年份必須為公元-2636年或以後.");
  EXPECT_EQ(*SexagenaryYearSentence(1998), "公元 1998 年為戊寅年.");
  EXPECT_EQ(*SexagenaryYearSentence(-103), "公元前 104 年為丁丑年.");
  EXPECT_EQ(SexagenaryYearSentence(-2637).refusal(), Refusal::YearBeforeCycles);
}

TEST(YearsOfSexagenary, StartInTheFirstCycle) {
  EXPECT_EQ(YearsOfSexagenary(0, 0).value().first, -2636);
  EXPECT_EQ(YearsOfSexagenary(9, 11).value().first, -2577);
  EXPECT_EQ((1998 - YearsOfSexagenary(4, 2).value().first) % 60, 0);  // 戊寅
  EXPECT_EQ(YearsOfSexagenary(0, 1).text(), "此干支組合並不合法!");
}

TEST(NearestYearsOfSexagenary, TwoAroundTheYearOrOneOnIt) {
  struct Case {
    int stem, branch, year;
    std::vector<int> years;
  };
  // The pair brackets the year and need not hold the two closest: 2000 gives 1998 and 2058. For
  // -2636 with the cycle's last name, the earlier year would be -2637, before the first cycle, so
  // one remains.
  for (const Case& c : {Case{4, 2, 2000, {1998, 2058}}, Case{3, 1, -100, {-103, -43}}, Case{0, 0, 1984, {1984}},
                        Case{0, 0, -2636, {-2636}}, Case{0, 0, -2600, {-2636, -2576}},
                        Case{9, 11, -2636, {-2577}}, Case{0, 0, 11000, {10984, 11044}}}) {
    const auto nearest = NearestYearsOfSexagenary(c.stem, c.branch, c.year);
    ASSERT_TRUE(nearest.ok());
    // Only the first count entries are meaningful, so just those are compared.
    EXPECT_EQ(std::vector<int>(nearest->years.begin(), nearest->years.begin() + nearest->count), c.years)
        << c.year;
  }
  EXPECT_EQ(NearestYearsOfSexagenary(0, 1, -3000).refusal(), Refusal::YearBeforeCycles);
  EXPECT_EQ(NearestYearsOfSexagenary(0, 1, 2000).refusal(), Refusal::SexagenaryMismatch);
  // As the nearest years are written.
  EXPECT_EQ(AdBcYearText(1998), "AD 1998");
  EXPECT_EQ(AdBcYearText(-103), "104 BC");
}

}  // namespace
}  // namespace tavoli
