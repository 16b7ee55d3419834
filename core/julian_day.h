#pragma once
// Calendar dates and Julian Days. Dates from 1582-10-15 are Gregorian, up to 1582-10-04 Julian;
// years are astronomical (0 = 1 BC). A JD n + 0.5 is 0 h of a civil day.
#include "core/rounding.h"

namespace tavoli::internal {

using JD = long double;

// 0 h of 1 January 1970, where std::chrono counts its days from.
inline constexpr JD UnixEpochDay = 2440587.5L;

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const CalendarDate&) const = default;
};

struct HoursMinutesSeconds {
  int hour = 0;
  int minute = 0;
  Real second = 0;
};

struct CalendarDateTime {
  CalendarDate date;
  int hour = 0;
  int minute = 0;
  Real second = 0;
};

// Months 0, 13 and 14 are accepted: December of the year before, January and February after.
JD DateToJD(int year, int month, int day);
CalendarDate JDToDate(JD jd);
// Minutes are cut, never rounded.
CalendarDateTime JDToDateTime(JD jd);
HoursMinutesSeconds SplitHours(Real hours);
// JD of 0 h of the civil day that contains jd: Round(jd) - 0.5.
JD DayStartJD(JD jd);
// 0 = Sunday .. 6 = Saturday.
int WeekdayOf(JD jd);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
