#pragma once
// The rounding words of the whole system: Trunc cuts toward zero, Frac keeps the sign,
// Round sends an exact half to the even neighbour.
//
// They round by the hardware's own addition rather than the C library (which changes the x87
// rounding mode or calls nearbyintl): adding and taking away 1.5 * 2^(p-1), p the significand's
// bits, rounds a magnitude below 2^(p-2) to a whole number with halves to even. The results are
// bit for bit those of std::trunc and std::nearbyint, signed zeros included; larger magnitudes,
// infinities and NaN, rare here, go to the library.
#include <cmath>
#include <limits>

namespace tavoli::internal {

using Real = long double;

namespace rounding_detail {

constexpr Real PowerOfTwo(int exponent) {
  Real p = 1;
  for (int i = 0; i < exponent; ++i) p *= 2;
  return p;
}

constexpr int SignificandBits = std::numeric_limits<Real>::digits;
constexpr Real Shift = 1.5L * PowerOfTwo(SignificandBits - 1);
constexpr Real ShiftLimit = PowerOfTwo(SignificandBits - 2);

}  // namespace rounding_detail

inline Real Round(Real x) {
  using namespace rounding_detail;
  if (!(std::fabs(x) < ShiftLimit)) return std::nearbyint(x);
  // The sign of x goes back on a result of 0, as -0.3 rounds to -0.
  return std::copysign((x + Shift) - Shift, x);
}

inline Real Trunc(Real x) {
  using namespace rounding_detail;
  const Real magnitude = std::fabs(x);
  if (!(magnitude < ShiftLimit)) return std::trunc(x);
  Real whole = (magnitude + Shift) - Shift;
  if (whole > magnitude) whole -= 1;
  return std::copysign(whole, x);
}

inline Real Frac(Real x) { return x - Trunc(x); }

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
