/*
 * Turns Julian Day values into std::chrono days, and those into calendar dates.
 */
#include "core/day_count.h"

#include <cmath>

namespace tavoli::internal {

std::chrono::sys_days SysDayOf(JD dayValue) {
  // Two 0 h values differ by whole days, so rounding turns 0.9999 into 1 where truncation would
  // give 0.
  return std::chrono::sys_days{std::chrono::days{std::llround(dayValue - UnixEpochDay)}};
}

CalendarDate ProlepticGregorianDateOf(std::chrono::sys_days day) {
  const std::chrono::year_month_day date{day};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace tavoli::internal
