#pragma once
// Angle reduction, sine of degrees and powers used by the series.
#include "core/rounding.h"

namespace tavoli {

// Reduced by Frac: the result keeps the sign of the input.
Real DegreesToRadians(Real degrees);
Real RadiansToDegrees(Real radians);
Real SinDeg(Real degrees);
// Odd whole powers of a negative base stay negative; Power(0, 0) = 1.
Real Power(Real base, Real exponent);

}  // namespace tavoli
