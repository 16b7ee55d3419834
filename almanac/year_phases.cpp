/*
 * Gathers the phases of lunations 0 to lastLunation that fall in the selected year and sorts them
 * by their Hong Kong instant.
 */
#include "almanac/year_phases.h"

#include <algorithm>

namespace tavoli {

std::vector<PhaseOfYear> PhasesOfYear(const YearAlmanac& almanac) {
  std::vector<PhaseOfYear> phases;
  for (int i = 0; i <= almanac.lastLunation; ++i) {
    for (int kind = 0; kind < 4; ++kind) {
      const JD hkt = almanac.phaseHKT[kind][i];
      // Lunation 0 can open in the old year: a new moon on 30/12/1997 is left out of 1998.
      if (JDToDate(hkt).year == almanac.selectedYear) phases.push_back({hkt, almanac.phaseTD[kind][i], kind, i});
    }
  }
  std::sort(phases.begin(), phases.end(), [](const PhaseOfYear& l, const PhaseOfYear& r) {
    return l.hkt < r.hkt || (l.hkt == r.hkt && l.kind < r.kind);
  });
  return phases;
}

}  // namespace tavoli
