/*
 * Converts between Hong Kong time and UT by a fixed offset, carrying into the neighbouring day.
 */
#include "core/hong_kong_time.h"

#include "core/day_count.h"

namespace tavoli::internal {

CalendarDateTime UtcOfHongKongMinute(const CalendarDateTime& hongKong) {
  int minutes = hongKong.hour * 60 + hongKong.minute - HongKongOffsetMinutes;
  CalendarDate date = hongKong.date;
  // 07:30 gives 450 - 480 = -30, hence 23:30 on the day before.
  if (minutes < 0) {
    minutes += MinutesPerDay;
    date = JDToDate(DateToJD(date.year, date.month, date.day) - 1);
  }
  return {date, minutes / 60, minutes % 60, 0};
}

JD HongKongDayOf(std::chrono::sys_seconds ut) {
  // floor also rounds down before 1970, where a duration_cast would cut toward zero.
  return DayValueOf(std::chrono::floor<std::chrono::days>(ut + std::chrono::hours{HongKongOffsetHours}));
}

}  // namespace tavoli::internal
