/*
 * Converts between instants, day counts and civil dates, names days, and writes the value types as
 * text. Conversions that can fail check the civil range before calling the day-value routines,
 * which hold only there, and refuse with GregorianDateMissing. The ToString overloads do not
 * refuse: they write whatever the value holds.
 */
#include "tavoli/dates.h"

#include "almanac/sexagenary_day.h"
#include "almanac/gregorian_calendar.h"
#include "almanac/text_format.h"
#include "core/calendar_names.h"
#include "core/month_code.h"
#include "core/hong_kong_time.h"
#include "library/day_values.h"


namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

static_assert(HongKongOffset == std::chrono::hours{HongKongOffsetHours}, "the public offset is the core's");

std::chrono::sys_days HongKongDay(std::chrono::sys_seconds ut) { return SysDayOf(HongKongDayOf(ut)); }

UtcTime UtcTimeOf(const Instant& instant) {
  const HongKongTime& shown = instant.hongKong;
  // Worked back from the Hong Kong minute shown, not from instant.ut, so that the two displayed
  // times agree to the minute. The date can differ from the Hong Kong one.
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
  // Refuses days such as 30 February and those dropped in October 1582, between the 4th and the
  // 15th.
  if (!GregorianDateExists(date.year, date.month, date.day)) return Refusal::GregorianDateMissing;
  return SysDayOf(DateToJD(date.year, date.month, date.day));
}

Result<std::string> WeekdayNameOf(std::chrono::sys_days day) {
  if (!HasCivilDate(day)) return Refusal::GregorianDateMissing;
  return WeekdayName(DayValueOf(day));
}

Result<Sexagenary> SexagenaryDayOf(std::chrono::sys_days day) {
  if (!HasCivilDate(day)) return Refusal::GregorianDateMissing;
  return SexagenaryOf(SexagenaryOfDay(DayValueOf(day)));
}

std::string ToString(const CivilDate& date) {
  // ISO 8601's form: four digits at least, a sign before years before 1 BC.
  const long long year = date.year;
  // The sign is written apart so that the padding counts digits only: -43 gives -0043. The wider
  // type lets even the lowest int be negated.
  return (year < 0 ? "-" : "") + ZeroPadded(year < 0 ? -year : year, 4) + "-" + ZeroPadded(date.month, 2) + "-" +
         ZeroPadded(date.day, 2);
}

namespace {
// "1998-06-21T17:49"
std::string MinuteText(const CivilDate& date, int hour, int minute) {
  return ToString(date) + "T" + ZeroPadded(hour, 2) + ":" + ZeroPadded(minute, 2);
}
}  // namespace

std::string ToString(const HongKongTime& time) { return MinuteText(time.date, time.hour, time.minute); }

std::string ToString(const UtcTime& time) { return MinuteText(time.date, time.hour, time.minute) + "Z"; }

std::string ToString(const LunarDate& date) {
  if (date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 30) {
    return PlainLunarMonthName(date.leap ? LeapCodeOf(date.month) : date.month) + LunarDayName(date.day);
  }
  // Numbers that have no name are written as digits, so leap month 13, day 31 gives 閏13月31日.
  return (date.leap ? "閏" : "") + std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
}

std::string ToString(const Sexagenary& name) { return name.name; }

std::string ToString(const Instant& instant) {
  using namespace std::chrono;
  // Rounding down keeps the time of day from going negative before 1970: one millisecond before
  // the epoch is 23:59:59.999 on 31 December 1969.
  const sys_days day = floor<days>(instant.ut);
  // std::chrono applies the Gregorian rules to the days before October 1582 as well.
  const year_month_day date{day};
  const hh_mm_ss<milliseconds> time{instant.ut - day};
  return ToString(CivilDate{static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                            static_cast<int>(static_cast<unsigned>(date.day()))}) +
         "T" + ZeroPadded(time.hours().count(), 2) + ":" + ZeroPadded(time.minutes().count(), 2) + ":" +
         ZeroPadded(time.seconds().count(), 2) + "." + ZeroPadded(time.subseconds().count(), 3) + "Z";
}

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
