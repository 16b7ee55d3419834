/*
 * Remembers solar-term and moon-phase instants so that a repeated request costs no second search.
 * Both tables start out as NaN, and a lookup computes its entry only while that is still NaN.
 * Requests outside the tables go straight to the core and are not stored.
 */
#include "almanac/compile_year_instants.h"

#include <cmath>
#include <limits>

#include "core/moon_phase.h"

namespace tavoli::internal {

namespace {
// Tested with std::isnan, since NaN compares unequal even to itself.
constexpr JD NotYet = std::numeric_limits<JD>::quiet_NaN();
}

SharedInstants::SharedInstants(int firstYear, int firstLunation)
    : firstYear_(firstYear), firstLunation_(firstLunation) {
  terms_.fill(NotYet);
  for (auto& lunation : phases_) lunation.fill(NotYet);
}

JD SharedInstants::Term(int term, int year, const Progress& stop) {
  const int slot = year - firstYear_;
  if (slot < 0 || slot >= YearSlots || term < 1 || term > 24) return termSearch_.TermJD(term, year, stop);
  // Each year takes 24 entries: two years after firstYear, term 3 is entry 2 * 24 + 2 = 50.
  JD& entry = terms_[slot * 24 + term - 1];
  // An abandoned search leaves NaN behind, so a later request searches again.
  if (std::isnan(entry)) entry = termSearch_.TermJD(term, year, stop);
  return entry;
}

JD SharedInstants::Phase(int lunation, int phase) {
  const int slot = lunation - firstLunation_;
  if (slot < 0 || slot >= LunationSlots) return MoonPhaseJD(lunation, phase);
  // The test above covers the lunation alone, so phase must already lie in 0..3.
  JD& entry = phases_[slot][phase];
  if (std::isnan(entry)) entry = MoonPhaseJD(lunation, phase);
  return entry;
}

}  // namespace tavoli::internal
