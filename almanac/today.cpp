#include "almanac/today.h"

#include <chrono>

#include "core/hong_kong_time.h"

namespace tavoli {

CalendarDate TodayInHongKong() {
  return JDToDate(HongKongDayOf(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())));
}

}  // namespace tavoli
