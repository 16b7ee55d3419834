#include "almanac/today.h"

#include <time.h>

#include <chrono>
#include <cmath>

#include "almanac/year_range.h"
#include "core/hong_kong_time.h"

namespace tavoli::internal {
namespace {

inline constexpr Real UnixEpochJD = 2440587.5L;
inline constexpr long long SecondsPerDay = 24 * 60 * 60;

// The instant (seconds since 1970) at which the Hong Kong day of 0 h JD `day` begins.
long long HongKongDayStart(JD day) {
  return std::llround((day - UnixEpochJD) * SecondsPerDay) - HongKongOffsetHours * 60 * 60;
}

}  // namespace

CalendarDate TodayInHongKong() {
  // In seconds, which hold any year a clock can be set to (the nanoseconds of system_clock hold
  // only the years 1678 to 2261).
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const long long seconds = now.tv_sec;
  if (seconds < HongKongDayStart(DateToJD(FirstAlmanacYear, 1, 1))) return {FirstAlmanacYear - 1, 12, 31};
  if (seconds >= HongKongDayStart(DateToJD(LastAlmanacYear, 12, 31) + 1)) return {LastAlmanacYear + 1, 1, 1};
  return JDToDate(HongKongDayOf(std::chrono::sys_seconds{std::chrono::seconds{seconds}}));
}

}  // namespace tavoli::internal
