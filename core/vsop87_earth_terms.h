#pragma once
// Abridged VSOP87 series of the Earth: each term is A cos(B + C tau).
#include <array>
#include <span>

#include "core/rounding.h"

namespace tavoli::internal {

struct CosineTerm {
  Real a;
  Real b;
  Real c;
};

// L0..L5 (64, 34, 20, 7, 3, 1 terms), A in 1e-8 radian.
extern const std::array<std::span<const CosineTerm>, 6> EarthLongitudeSeries;
// R0..R4 (40, 10, 6, 2, 1 terms), A in 1e-8 AU.
extern const std::array<std::span<const CosineTerm>, 5> EarthRadiusSeries;

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
