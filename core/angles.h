#pragma once
// Angle reduction and the powers of the term-by-term evaluation.
#include <cmath>
#include <numbers>

#include "core/rounding.h"

namespace tavoli::internal {

// Reduced by Frac: the result keeps the sign of the input. Inline, as the Sun's longitude and
// every search step convert angles.
inline Real DegreesToRadians(Real degrees) { return Frac(degrees / 360) * 2 * std::numbers::pi_v<Real>; }
inline Real RadiansToDegrees(Real radians) { return Frac(radians / (2 * std::numbers::pi_v<Real>)) * 360; }
// Odd whole powers of a negative base stay negative; Power(0, 0) = 1.
Real Power(Real base, Real exponent);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
