/*
 * Finds the place of a stem and branch in the cycle of 60 and joins their names.
 */
#include "almanac/sexagenary_cycle.h"

#include "core/calendar_names.h"

namespace tavoli::internal {

std::optional<int> CycleIndex(int stem, int branch) {
  if (stem < 0 || stem > 9 || branch < 0 || branch > 11 || (stem + branch) % 2 != 0) return std::nullopt;
  // Steps of 10 keep the stem while the branch changes: stem 4, branch 2 tries 4, then 14, and 14
  // % 12 is 2. Without the parity test above, the loop might never end.
  int k = stem;
  while (k % 12 != branch) k += 10;
  return k;
}

std::string SexagenaryName(int stem, int branch) { return StemName(stem) + BranchName(branch); }

std::string SexagenaryName(const SexagenaryPair& name) { return SexagenaryName(name.stem, name.branch); }

}  // namespace tavoli::internal
