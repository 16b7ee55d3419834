// The sexagenary cycles of years and days, and the names of days.
#include <gtest/gtest.h>

#include <chrono>

#include "tavoli/tavoli.h"

namespace {

using namespace std::chrono;
using tavoli::Refusal;

// Checks the conversions between years or days and their places in the 60-name cycle, in both
// directions and at the limits. Stems and branches are numbered from 0, so 甲子 is (0, 0) and 戊寅 is
// (4, 2).
TEST(LibraryCycles, YearNamesBothWays) {
  EXPECT_EQ(tavoli::YearNameOf(1998).value().name, "戊寅");
  EXPECT_EQ(tavoli::YearNameOf(-2636).value().name, "甲子");
  EXPECT_EQ(tavoli::YearNameOf(-2637).refusal(), Refusal::YearBeforeCycles);
  // Years are counted with a year 0, so -103 is 104 BC.
  EXPECT_EQ(tavoli::YearNameSentence(-103).value(), "公元前 104 年為丁丑年.");
  EXPECT_EQ(tavoli::YearNameSentence(-2637).text(), "輸入年份必須為公元-2636年或以後.");
  EXPECT_EQ(tavoli::YearsNamed(0, 0).value().first, -2636);
  // Stem and branch advance together, so both must be even or both odd; 0 with 1 never occurs.
  EXPECT_EQ(tavoli::YearsNamed(0, 1).text(), "此干支組合並不合法!");
  // 2000 lies between two 戊寅 years and gets both; 1984 is itself 甲子 and stands alone.
  EXPECT_EQ(tavoli::YearsNamedNear(4, 2, 2000).value(), (std::vector<int>{1998, 2058}));
  EXPECT_EQ(tavoli::YearsNamedNear(0, 0, 1984).value(), (std::vector<int>{1984}));
}

TEST(LibraryCycles, DaysNamedInAYear) {
  // 甲子 in 1993: 12 February, then every 60 days.
  const auto days = tavoli::DaysNamed(1993, 0, 0);
  ASSERT_TRUE(days.ok());
  ASSERT_GE(days->size(), 2u);
  EXPECT_EQ((*days)[0], sys_days{1993y / February / 12});
  EXPECT_EQ((*days)[1], sys_days{1993y / April / 13});
  EXPECT_EQ(tavoli::SexagenaryDayOf((*days)[1]).value().name, "甲子");
  EXPECT_EQ(tavoli::DaysNamed(-2637, 0, 0).refusal(), Refusal::YearBeforeCycles);
  EXPECT_EQ(tavoli::DaysNamed(1993, 0, 1).refusal(), Refusal::SexagenaryMismatch);
  EXPECT_EQ(tavoli::SexagenaryDayOf(sys_days{1998y / June / 24}).value().name, "壬寅");
  EXPECT_EQ(*tavoli::WeekdayNameOf(sys_days{1998y / June / 24}), "星期三");
  // Days before 12 February 1993 count back through the cycle.
  EXPECT_EQ(tavoli::SexagenaryDayOf(sys_days{1993y / February / 11}).value().name, "癸亥");
  EXPECT_EQ(tavoli::SexagenaryDayOf(sys_days::min()).refusal(), Refusal::GregorianDateMissing);
  EXPECT_EQ(tavoli::WeekdayNameOf(sys_days::max()).refusal(), Refusal::GregorianDateMissing);
}

}  // namespace
