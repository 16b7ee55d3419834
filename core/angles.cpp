#include "core/angles.h"

#include <cmath>
#include <numbers>

namespace tavoli {

namespace {
constexpr Real Pi = std::numbers::pi_v<Real>;
}

Real DegreesToRadians(Real degrees) { return Frac(degrees / 360) * 2 * Pi; }

Real RadiansToDegrees(Real radians) { return Frac(radians / (2 * Pi)) * 360; }

Real SinDeg(Real degrees) { return std::sin(DegreesToRadians(degrees)); }

Real Power(Real base, Real exponent) {
  if (exponent == 0) return 1;
  if (base == 0) return 0;
  if (base < 0 && exponent == Trunc(exponent)) {
    const Real magnitude = std::exp(exponent * std::log(-base));
    return std::fmod(exponent, 2.0L) != 0 ? -magnitude : magnitude;
  }
  return std::exp(exponent * std::log(base));
}

}  // namespace tavoli
