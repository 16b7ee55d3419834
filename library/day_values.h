#pragma once
// Between the library's value types and the almanac's: day values (0 h JD of a civil day) and
// sys_days, civil dates, instants, sexagenary names.
#include <chrono>
#include <string>

#include "almanac/sexagenary_cycle.h"
#include "core/day_count.h"
#include "core/julian_day.h"
#include "tavoli/dates.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN


// Whether the day lies in FirstCivilYear..LastCivilYear, where JDToDate and DateToJD hold.
bool HasCivilDate(std::chrono::sys_days day);
// Whether the day lies in the years the library compiles, FirstYear..LastYear.
bool InCompiledDays(std::chrono::sys_days day);

inline CivilDate CivilOf(const CalendarDate& date) { return {date.year, date.month, date.day}; }
// An instant from its Hong Kong JD and its JDE, as the record keeps both.
Instant InstantOf(JD hongKong, JD td);
Sexagenary SexagenaryOf(const SexagenaryPair& name);

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
