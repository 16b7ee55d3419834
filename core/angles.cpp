/*
 * Raises a base to a power through logarithms, settling zeros first because log(0) is not finite.
 */
#include "core/angles.h"

#include <cmath>

namespace tavoli::internal {

Real Power(Real base, Real exponent) {
  if (exponent == 0) return 1;
  if (base == 0) return 0;
  if (base < 0 && exponent == Trunc(exponent)) {
    const Real magnitude = std::exp(exponent * std::log(-base));
    // fmod gives 1 or -1 for an odd exponent: (-2)^3 becomes -exp(3 log 2) = -8.
    return std::fmod(exponent, 2.0L) != 0 ? -magnitude : magnitude;
  }
  return std::exp(exponent * std::log(base));
}

}  // namespace tavoli::internal
