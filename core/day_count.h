#pragma once
// Civil days counted as std::chrono counts them (days since 1 January 1970), in integers, beside
// the 0 h Julian Days of the astronomy.
#include <chrono>

#include "core/julian_day.h"

namespace tavoli::internal {

// The Julian Day Number of 1 January 1970.
inline constexpr long long UnixEpochDayNumber = 2440588;

// The day a 0 h JD opens (rounded, so that a day value a hair off still names its day).
std::chrono::sys_days SysDayOf(JD dayValue);
// The 0 h JD of a day.
inline JD DayValueOf(std::chrono::sys_days day) { return UnixEpochDay + day.time_since_epoch().count(); }
// The Julian Day Number of a day, and the day of one.
inline long long DayNumberOf(std::chrono::sys_days day) { return day.time_since_epoch().count() + UnixEpochDayNumber; }
inline std::chrono::sys_days SysDayOfNumber(long long dayNumber) {
  return std::chrono::sys_days{std::chrono::days{dayNumber - UnixEpochDayNumber}};
}
// The proleptic Gregorian date of a day (also before 1582), as std::chrono::year_month_day names it.
CalendarDate ProlepticGregorianDateOf(std::chrono::sys_days day);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
