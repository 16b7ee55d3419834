#pragma once
// Periodic and planetary terms of the Moon's principal phases.
#include <array>

#include "core/rounding.h"

namespace tavoli::internal {

// amplitude (days) E^ePower times the sine (cosine for W) of m M + mp M' + f F + om Omega.
struct MoonPhaseTerm {
  Real amplitude;
  int ePower;
  int m;
  int mp;
  int f;
  int om;
};

// amplitude (days) sin(a0 + a1 c + a2 T^2 degrees).
struct PlanetaryTerm {
  Real a0;
  Real a1;
  Real a2;
  Real amplitude;
};

extern const std::array<MoonPhaseTerm, 25> NewMoonTerms;
extern const std::array<MoonPhaseTerm, 25> FullMoonTerms;
extern const std::array<MoonPhaseTerm, 25> QuarterMoonTerms;
extern const Real QuarterCorrectionConstant;
extern const std::array<MoonPhaseTerm, 5> QuarterCorrectionTerms;
extern const std::array<PlanetaryTerm, 14> PlanetaryMoonTerms;

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
