#include "tavoli/dates.h"

#include "almanac/ganzhi_day.h"
#include "almanac/gregorian_calendar.h"
#include "core/calendar_names.h"
#include "core/hong_kong_time.h"
#include "library/day_values.h"

namespace tavoli {

std::chrono::sys_days HongKongDay(std::chrono::sys_seconds ut) { return SysDayOf(HongKongDayOf(ut)); }

UtcTime UtcTimeOf(const Instant& instant) {
  const HongKongTime& shown = instant.hongKong;
  const CalendarDateTime utc =
      UtcOfHongKongMinute({{shown.date.year, shown.date.month, shown.date.day}, shown.hour, shown.minute, 0});
  return {CivilOf(utc.date), utc.hour, utc.minute};
}

Result<CivilDate> CivilDateOf(std::chrono::sys_days day) {
  if (!HasCivilDate(day)) return Refusal::GregorianDateMissing;
  return CivilOf(JDToDate(DayValueOf(day)));
}

Result<std::chrono::sys_days> DayOf(const CivilDate& date) {
  if (date.year < FirstCivilYear || date.year > LastCivilYear) return Refusal::GregorianDateMissing;
  if (!GregorianDateExists(date.year, date.month, date.day)) return Refusal::GregorianDateMissing;
  return SysDayOf(DateToJD(date.year, date.month, date.day));
}

Result<std::string> WeekdayNameOf(std::chrono::sys_days day) {
  if (!HasCivilDate(day)) return Refusal::GregorianDateMissing;
  return WeekdayName(DayValueOf(day));
}

Result<Sexagenary> SexagenaryDayOf(std::chrono::sys_days day) {
  if (!HasCivilDate(day)) return Refusal::GregorianDateMissing;
  return SexagenaryOf(GanzhiOfDay(DayValueOf(day)));
}

}  // namespace tavoli
