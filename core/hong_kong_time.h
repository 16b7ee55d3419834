#pragma once
// Hong Kong time, in which every civil day and minute of the almanac is given: UT + 8 h.
#include <chrono>

#include "core/julian_day.h"

namespace tavoli::internal {

inline constexpr int HongKongOffsetHours = 8;
inline constexpr int HongKongOffsetMinutes = HongKongOffsetHours * 60;
inline constexpr Real HongKongOffsetDays = HongKongOffsetHours / 24.0L;
inline constexpr int MinutesPerDay = 24 * 60;

// The same cut minute in UTC, eight hours earlier, on the day before when it crosses midnight
// (the seconds are left out, as the minute shown has none).
CalendarDateTime UtcOfHongKongMinute(const CalendarDateTime& hongKong);

// The Hong Kong day of an instant: the 0 h JD of its civil day there.
JD HongKongDayOf(std::chrono::sys_seconds ut);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
