#pragma once
// "Today" for every program: the date in Hong Kong now, whose civil days the almanac counts,
// wherever the machine's clock is set (its time zone does not matter).
#include "core/julian_day.h"

namespace tavoli {

CalendarDate TodayInHongKong();

}  // namespace tavoli
