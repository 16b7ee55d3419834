/*
 * Converts between a stem and branch pair and its index 0..59 in the cycle of sixty.
 */
#include "almanac/ganzhi_cycle.h"

#include "core/calendar_names.h"

namespace tavoli::internal {

std::optional<int> CycleIndex(int stem, int branch) {
  // Stem and branch advance together, so only pairs of equal parity occur; for others the loop
  // below would never end.
  if (stem < 0 || stem > 9 || branch < 0 || branch > 11 || (stem + branch) % 2 != 0) return std::nullopt;
  // Steps of 10 keep the stem while the branch changes: stem 2, branch 4 passes 2, 12, 22, 32, 42
  // and stops at 52.
  int k = stem;
  while (k % 12 != branch) k += 10;
  return k;
}

std::string GanzhiName(int stem, int branch) { return StemName(stem) + BranchName(branch); }

std::string GanzhiName(const Ganzhi& name) { return GanzhiName(name.stem, name.branch); }

}  // namespace tavoli::internal
