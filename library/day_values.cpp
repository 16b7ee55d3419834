#include "library/day_values.h"

#include <cmath>

#include "almanac/day_lookup.h"
#include "core/hong_kong_time.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

bool HasCivilDate(std::chrono::sys_days day) {
  // Both ends are fixed days, named the same way in every run.
  static const std::chrono::sys_days first = SysDayOf(DateToJD(FirstCivilYear, 1, 1));
  static const std::chrono::sys_days last = SysDayOf(DateToJD(LastCivilYear, 12, 31));
  return day >= first && day <= last;
}

bool InCompiledDays(std::chrono::sys_days day) {
  static const std::chrono::sys_days first = SysDayOf(DateToJD(FirstYear, 1, 1));
  static const std::chrono::sys_days last = SysDayOf(DateToJD(LastYear, 12, 31));
  return day >= first && day <= last;
}

Instant InstantOf(JD hongKong, JD td) {
  constexpr long double MillisecondsPerDay = 86400000.0L;
  // Cut to the millisecond below, as std::floor would (the milliseconds of every civil year fit).
  const long double ms = (hongKong - HongKongOffsetDays - UnixEpochDay) * MillisecondsPerDay;
  long long whole = static_cast<long long>(ms);
  if (static_cast<long double>(whole) > ms) --whole;
  Instant instant;
  instant.ut = std::chrono::sys_time<std::chrono::milliseconds>{std::chrono::milliseconds{whole}};
  instant.tdJulianEphemerisDay = td;
  const CalendarDateTime shown = JDToDateTime(hongKong);
  instant.hongKong = {CivilOf(shown.date), shown.hour, shown.minute};
  return instant;
}

Sexagenary SexagenaryOf(const SexagenaryPair& name) { return {name.stem, name.branch, SexagenaryName(name)}; }

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
