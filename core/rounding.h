#pragma once
// The rounding words of the whole system: Trunc cuts toward zero, Frac keeps the sign,
// Round sends an exact half to the even neighbour.
#include <cmath>

namespace tavoli {

using Real = long double;

inline Real Trunc(Real x) { return std::trunc(x); }
inline Real Frac(Real x) { return x - std::trunc(x); }
// nearbyint under the default rounding mode rounds halves to even.
inline Real Round(Real x) { return std::nearbyint(x); }

}  // namespace tavoli
