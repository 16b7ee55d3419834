/*
 * Converts between days and the civil dates, weekdays and sexagenary names of the almanac. Input
 * is checked before it reaches the day arithmetic, and a day or date that fails gives
 * GregorianDateMissing.
 */
#include "tavoli/dates.h"

#include "almanac/ganzhi_day.h"
#include "almanac/gregorian_calendar.h"
#include "core/calendar_names.h"
#include "library/day_values.h"

namespace tavoli {

Result<CivilDate> CivilDateOf(std::chrono::sys_days day) {
  if (!HasCivilDate(day)) return Refusal::GregorianDateMissing;
  return CivilOf(JDToDate(DayValueOf(day)));
}

Result<std::chrono::sys_days> DayOf(const CivilDate& date) {
  if (date.year < FirstCivilYear || date.year > LastCivilYear) return Refusal::GregorianDateMissing;
  // Runs once the year is known to be in range; 10 October 1582, in the gap between the calendars,
  // is refused here.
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
