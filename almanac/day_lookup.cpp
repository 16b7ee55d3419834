/*
 * Places a 0 h HKT day value in the compiled year by comparing it with the stored new-moon days
 * and term instants.
 */
#include "almanac/day_lookup.h"

#include "almanac/sexagenary_day.h"
#include "core/calendar_names.h"

namespace tavoli::internal {

int LunationOfDay(const YearAlmanac& almanac, JD s) {
  int i = 0;
  while (i <= almanac.lastLunation && almanac.newMoonDay[i] <= s) ++i;
  return i > 0 ? i - 1 : 0;
}

int LunarDayOf(const YearAlmanac& almanac, JD s, int lunation) {
  // The new-moon day itself is day 1, so a day value 14 later gives 15.
  return static_cast<int>(Trunc(s - almanac.newMoonDay[lunation])) + 1;
}

int TermOnDay(const YearAlmanac& almanac, JD s, int first, int last) {
  for (int t = first; t <= last && t < TermCapacity; ++t) {
    // The term's instant is cut to the start of its day first, as s carries no time of day.
    if (DayStartJD(almanac.termHKT[t]) == s) return t;
  }
  return 0;
}

std::string SexagenaryDayName(JD s) { return SexagenaryName(SexagenaryOfDay(s)); }

}  // namespace tavoli::internal
