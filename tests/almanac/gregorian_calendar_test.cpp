// The civil calendar's rules: leap years on both sides of 1582, the days of the months, the dates
// October 1582 lacks, its day numbers and the two-digit years.
#include "almanac/gregorian_calendar.h"

#include <gtest/gtest.h>

namespace tavoli {
namespace {

TEST(GregorianCalendar, LeapYearsByTheJulianRuleUpTo1582AndTheGregorianAfter) {
  // Centuries show the change of rule: 1500 is a leap year because 4 divides it, while 1600 and
  // 2000 need to be divisible by 400. The years up to 0 use the numbering in which 0 is 1 BC, so
  // -4 and -104 are leap years.
  for (int year : {-104, -4, 0, 4, 1500, 1580, 1600, 1996, 2000, 2400}) EXPECT_TRUE(IsGregorianLeapYear(year)) << year;
  for (int year : {-103, -1, 1, 1582, 1700, 1800, 1900, 1998, 2100}) EXPECT_FALSE(IsGregorianLeapYear(year)) << year;
  EXPECT_EQ(DaysInGregorianMonth(1500, 2), 29);
  EXPECT_EQ(DaysInGregorianMonth(1900, 2), 28);
  EXPECT_EQ(DaysInGregorianMonth(1998, 4), 30);
  // The result is the date of the last day, not a count of days: October 1582 gives 31 although
  // ten dates are left out of it.
  EXPECT_EQ(DaysInGregorianMonth(1582, 10), 31);
  // A month number past December gives zero days.
  EXPECT_EQ(DaysInGregorianMonth(1998, 13), 0);
}

TEST(GregorianCalendar, DatesThatExist) {
  struct Case {
    int year, month, day;
    bool exists;
  };
  // The October 1582 cases stand on both edges of the gap: the 4th and the 15th exist, the 5th and
  // the 14th do not.
  for (const Case& c : {Case{1900, 2, 29, false}, Case{1500, 2, 29, true}, Case{2000, 2, 29, true},
                        Case{1998, 2, 29, false}, Case{1582, 10, 4, true}, Case{1582, 10, 5, false},
                        Case{1582, 10, 14, false}, Case{1582, 10, 15, true}, Case{1998, 4, 31, false},
                        Case{1998, 4, 30, true}, Case{1998, 13, 1, false}, Case{1998, 0, 1, false},
                        Case{1998, 1, 0, false}, Case{-104, 2, 29, true}}) {
    EXPECT_EQ(GregorianDateExists(c.year, c.month, c.day), c.exists) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(GregorianCalendar, October1582GoesFromTheFourthToTheFifteenth) {
  // The last argument is a position counted from zero. Position 3 is the 4th, position 4 jumps to
  // the 15th, and position 20 is the 31st, the last of the 21 days.
  EXPECT_EQ(DayNumberInMonth(1582, 10, 3), 4);
  EXPECT_EQ(DayNumberInMonth(1582, 10, 4), 15);
  EXPECT_EQ(DayNumberInMonth(1582, 10, 20), 31);
  // Other months of 1582, and October of other years, have no jump: the date is the position plus
  // one.
  EXPECT_EQ(DayNumberInMonth(1582, 11, 4), 5);
  EXPECT_EQ(DayNumberInMonth(1583, 10, 4), 5);
}

TEST(GregorianCalendar, TwoDigitYearsCountBeforeChristFromOneBC) {
  EXPECT_EQ(TwoDigitYear(1998), 98);
  EXPECT_EQ(TwoDigitYear(2000), 0);
  EXPECT_EQ(TwoDigitYear(1), 1);
  EXPECT_EQ(TwoDigitYear(0), 1);      // 1 BC
  // For years up to 0 the BC number is 1 - year, and its last two digits count: 1 + 103 = 104
  // gives 4, and 1 + 99 = 100 gives 0.
  EXPECT_EQ(TwoDigitYear(-103), 4);   // 104 BC
  EXPECT_EQ(TwoDigitYear(-99), 0);    // 100 BC
  EXPECT_EQ(SignedTwoDigitYear(1998), 98);
  EXPECT_EQ(SignedTwoDigitYear(-3), -3);
  // The signed form keeps the year's own number and sign: -103 leaves -3, where TwoDigitYear gives
  // 4.
  EXPECT_EQ(SignedTwoDigitYear(-103), -3);
}

}  // namespace
}  // namespace tavoli
