/*
 * Answers today's date from one override shared by the whole process while it is set, otherwise
 * from the Hong Kong clock.
 */
#include "desktop/context/system_date.h"

#include "almanac/today.h"

namespace tavoli {

namespace {

std::optional<CalendarDate>& FixedDate() {
  static std::optional<CalendarDate> fixed;
  return fixed;
}

}  // namespace

CalendarDate SystemDate() {
  if (FixedDate()) return *FixedDate();
  return TodayInHongKong();
}

void FixSystemDate(std::optional<CalendarDate> date) { FixedDate() = date; }

}  // namespace tavoli
