#pragma once
// IAU 1980 nutation in longitude, 106 terms.
#include <array>

#include "core/rounding.h"

namespace tavoli::internal {

// Multipliers of l, l', F, D, Omega; amplitude s + st T in 0.0001 arcsecond.
struct NutationTerm {
  signed char l;
  signed char lp;
  signed char f;
  signed char d;
  signed char om;
  Real s;
  Real st;
};

inline constexpr int NutationTermCount = 106;

extern const std::array<NutationTerm, NutationTermCount> NutationLongitudeTerms;

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
