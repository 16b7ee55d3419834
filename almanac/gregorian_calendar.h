#pragma once
// The civil calendar's rules as the almanac counts them: the Julian calendar up to 4 October 1582,
// the Gregorian one from 15 October 1582 on.
namespace tavoli::internal {

// Divisible by 4, and from 1583 on not a century year unless divisible by 400.
bool IsGregorianLeapYear(int year);
// Days of month 1..12 of `year`; 0 for a month outside 1..12. October 1582 counts 31 though
// 5..14 do not exist.
int DaysInGregorianMonth(int year, int month);
// Month 1..12, day 1..days of the month, and not 5..14 October 1582.
bool GregorianDateExists(int year, int month, int day);
// The day number shown for the index-th day (0-based) of a month: October 1582 goes from the
// 4th straight to the 15th.
int DayNumberInMonth(int year, int month, int index);
// The last two digits of a year as the two-digit dates write it: of the year itself from 1 on,
// of 1 - year (the year BC) before.
int TwoDigitYear(int year);
// The last two digits with the sign of the astronomical year (-3 for 4 BC, year -3): the form of
// the phase tables' dates.
int SignedTwoDigitYear(int year);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
