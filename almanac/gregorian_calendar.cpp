/*
 * Applies the civil calendar's leap-year, month-length and 1582 changeover rules by plain
 * arithmetic on astronomical year numbers, in which 0 is 1 BC.
 */
#include "almanac/gregorian_calendar.h"

namespace tavoli::internal {

bool IsGregorianLeapYear(int year) {
  const bool divisibleBy4 = year % 4 == 0;
  // 1500 is a leap year under the older rule, while 1700 is not under the newer one.
  return year <= 1582 ? divisibleBy4 : (divisibleBy4 && year % 100 != 0) || year % 400 == 0;
}

int DaysInGregorianMonth(int year, int month) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
      return 31;
    case 4: case 6: case 9: case 11:
      return 30;
    case 2:
      return IsGregorianLeapYear(year) ? 29 : 28;
    default:
      return 0;
  }
}

bool GregorianDateExists(int year, int month, int day) {
  if (day < 1 || day > DaysInGregorianMonth(year, month)) return false;
  return !(year == 1582 && month == 10 && day >= 5 && day <= 14);
}

int DayNumberInMonth(int year, int month, int index) {
  // Index 3 gives the 4th and index 4 gives the 15th, so the month ends at index 20.
  return year == 1582 && month == 10 && index >= 4 ? index + 11 : index + 1;
}

// Year -3 is 4 BC and gives 4.
int TwoDigitYear(int year) { return year >= 1 ? year % 100 : (1 - year) % 100; }

// The C++ remainder keeps the sign of the year, so -103 gives -3.
int SignedTwoDigitYear(int year) { return year % 100; }

}  // namespace tavoli::internal
