#include "almanac/year_phases.h"

#include <algorithm>

namespace tavoli {

std::vector<PhaseOfYear> PhasesOfYear(const YearAlmanac& a) {
  std::vector<PhaseOfYear> phases;
  for (int i = 0; i <= a.LastLunation; ++i) {
    for (int kind = 0; kind < 4; ++kind) {
      const JD hkt = a.PhaseHKT[kind][i];
      if (JDToDate(hkt).year == a.SelectedYear) phases.push_back({hkt, a.PhaseTD[kind][i], kind, i});
    }
  }
  std::sort(phases.begin(), phases.end(), [](const PhaseOfYear& l, const PhaseOfYear& r) {
    return l.hkt < r.hkt || (l.hkt == r.hkt && l.kind < r.kind);
  });
  return phases;
}

}  // namespace tavoli
