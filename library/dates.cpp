#include "tavoli/dates.h"

#include "almanac/ganzhi_day.h"
#include "almanac/gregorian_calendar.h"
#include "core/calendar_names.h"
#include "library/day_values.h"

namespace tavoli {

CivilDate CivilDateOf(std::chrono::sys_days day) { return CivilOf(JDToDate(DayValueOf(day))); }

Result<std::chrono::sys_days> DayOf(const CivilDate& date) {
  if (!GregorianDateExists(date.year, date.month, date.day)) return Refusal::GregorianDateMissing;
  return SysDayOf(DateToJD(date.year, date.month, date.day));
}

std::string WeekdayNameOf(std::chrono::sys_days day) { return WeekdayName(DayValueOf(day)); }

Sexagenary SexagenaryDayOf(std::chrono::sys_days day) { return SexagenaryOf(GanzhiOfDay(DayValueOf(day))); }

}  // namespace tavoli
