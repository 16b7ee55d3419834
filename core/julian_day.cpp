#include "core/julian_day.h"

#include <algorithm>

namespace tavoli::internal {
namespace {

constexpr long long MicrosecondsPerMinute = 60'000'000;
constexpr long long MicrosecondsPerHour = 60 * MicrosecondsPerMinute;

}  // namespace

JD DateToJD(int year, int month, int day) {
  // The calendar is chosen on the date as given, before January and February move to the year before.
  const bool gregorian =
      year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
  int y = year;
  int m = month;
  if (m < 3) {
    y -= 1;
    m += 12;
  }
  Real b = 0;
  if (gregorian) {
    const Real a = Trunc(y / 100.0L);
    b = 2 - a + Trunc(a / 4);
  }
  const Real c = y >= 0 ? Trunc(365.25L * y) : Trunc(365.25L * y - 0.75L);
  const Real e = Trunc(30.6001L * (m + 1));
  return c + e + day + 1720994.5L + b;
}

CalendarDate JDToDate(JD jd) {
  CalendarDate date;
  if (const Real shifted = jd + 0.5L; shifted >= 0 && shifted < 1e15L) {
    // From Julian Day 0 on, the same steps in whole numbers, each quotient a ratio of integers:
    // no quotient of the real steps below comes near a whole number without being one, so both
    // cut alike, and f, below 1, cuts away from the day.
    const long long zi = static_cast<long long>(shifted);
    long long b = zi + 1524;
    if (zi >= 2299161) {
      const long long alpha = (4 * zi - 7468865) / 146097;  // (z - 1867216.25) / 36524.25
      b = zi + alpha - alpha / 4 + 1525;
    }
    const long long c = (20 * b - 2442) / 7305;         // (b - 122.1) / 365.25
    const long long d = 1461 * c / 4;                   // 365.25 c
    const long long e = 10000 * (b - d) / 306001;       // (b - d) / 30.6001
    date.day = static_cast<int>(b - d - 306001 * e / 10000);
    const int ei = static_cast<int>(e);
    date.month = ei - 12 * (ei / 14) - 1;
    date.year = static_cast<int>(c) - (date.month + 7) / 10 - 4715;
    return date;
  }
  const Real z = Trunc(jd + 0.5L);
  const Real f = Frac(jd + 0.5L);
  Real b;
  if (z < 2299161) {
    b = z + 1524;
  } else {
    const Real alpha = Trunc((z - 1867216.25L) / 36524.25L);
    b = z + alpha - Trunc(alpha / 4) + 1525;
  }
  const Real c = Trunc((b - 122.1L) / 365.25L);
  const Real d = Trunc(365.25L * c);
  const Real e = Trunc((b - d) / 30.6001L);
  date.day = static_cast<int>(Trunc(b - d - Trunc(30.6001L * e) + f));
  const int ei = static_cast<int>(e);
  date.month = ei - 12 * (ei / 14) - 1;
  date.year = static_cast<int>(c) - (date.month + 7) / 10 - 4715;
  return date;
}

CalendarDateTime JDToDateTime(JD jd) {
  // A JD ending exactly in .5 is a midnight; Round would send it to the even neighbour.
  JD start = jd;
  Real hours = 0;
  if (Frac(jd) != 0.5L) {
    start = Round(jd) - 0.5L;
    hours = (jd - start) * 24;
  }
  // An instant less than half a microsecond before the next midnight stays in its own day, where
  // DayStartJD puts it, at its last microsecond.
  hours = std::min(hours, 24 - 1.0L / MicrosecondsPerHour);
  const HoursMinutesSeconds hms = SplitHours(hours);
  return {JDToDate(start), hms.hour, hms.minute, hms.second};
}

HoursMinutesSeconds SplitHours(Real hours) {
  // In whole microseconds first: a time that is a whole number of seconds or minutes, held one
  // unit in the last place below it (a JD's fraction, a product of tenths), is cut as itself, on
  // any long double. Parts keep the sign, as division cuts toward zero.
  const long long micro = static_cast<long long>(Round(hours * MicrosecondsPerHour));
  HoursMinutesSeconds hms;
  hms.hour = static_cast<int>(micro / MicrosecondsPerHour);
  hms.minute = static_cast<int>(micro / MicrosecondsPerMinute % 60);
  hms.second = static_cast<Real>(micro % MicrosecondsPerMinute) / 1'000'000;
  return hms;
}

JD DayStartJD(JD jd) { return Round(jd) - 0.5L; }

int WeekdayOf(JD jd) {
  // A sign-keeping remainder, as everywhere in the calendar arithmetic.
  return static_cast<int>(static_cast<long long>(Trunc(jd + 1.5L)) % 7);
}

}  // namespace tavoli::internal
