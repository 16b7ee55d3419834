// The iCalendar file through the public API: the file of a compiled year, of a span of years, and
// the years a file cannot hold. Its contents are read by two parsers in the command's tests.
#include "tavoli/icalendar.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;
using tavoli::ICalendarFeeds;
using tavoli::Refusal;

const sys_seconds Stamp = sys_days{2026y / December / 26} + 12h;

TEST(LibraryICalendar, TheFileOfAYearAndOfASpanAreTheSame) {
  const auto year = tavoli::Year::Compile(1998);
  ASSERT_TRUE(year.ok());
  const auto one = tavoli::ICalendarOf(*year, {}, Stamp);
  ASSERT_TRUE(one.ok());
  EXPECT_TRUE(one->starts_with("BEGIN:VCALENDAR\r\n"));
  EXPECT_NE(one->find("DTSTAMP:20261226T120000Z\r\n"), std::string::npos);
  EXPECT_NE(one->find("SUMMARY:閏五月初一\r\n"), std::string::npos);
  EXPECT_EQ(*tavoli::ICalendarOfYears(1998, 1998, {}, Stamp), *one);
  ICalendarFeeds termsOnly{false, true, false, false, false};
  const auto terms = tavoli::ICalendarOf(*year, termsOnly, Stamp);
  EXPECT_EQ(terms->find("SUMMARY:閏五月初一"), std::string::npos);
  EXPECT_NE(terms->find("SUMMARY:夏至 (香港時間 22:02)\r\n"), std::string::npos);
}

TEST(LibraryICalendar, YearsAFileCannotHoldAreRefused) {
  for (const auto& [first, last] : {std::pair{1, 1998}, {1998, 9999}, {2000, 1999}}) {
    const auto refused = tavoli::ICalendarOfYears(first, last, {}, Stamp);
    EXPECT_EQ(refused.refusal(), Refusal::ICalendarYearOutOfRange) << first << ".." << last;
    EXPECT_EQ(refused.text(), "輸入年份必須為公元2年至9998年.");
  }
  EXPECT_EQ(tavoli::ICalendarOf(*tavoli::Year::Compile(1), {}, Stamp).refusal(), Refusal::ICalendarYearOutOfRange);
}

}  // namespace
