#pragma once
// "Today" for every program: the date in Hong Kong now, whose civil days the almanac counts,
// wherever the machine's clock is set (its time zone does not matter).
#include "core/julian_day.h"

namespace tavoli::internal {

// A clock set outside the almanac's years (-103 to 11000) gives the day just beyond them,
// -104-12-31 or 11001-01-01, which every front end's range refuses; no year of it is compiled, and
// nothing is computed from a clock set to the year 2,000,000,000.
CalendarDate TodayInHongKong();

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
