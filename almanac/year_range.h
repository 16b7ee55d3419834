#pragma once
// The Gregorian years the almanac compiles, both included (104 BC to AD 11000), those of the
// library (CompilableYear checks them): the console program and the library take all of them,
// the desktop program a part.
#include "tavoli/dates.h"

namespace tavoli::internal {

inline constexpr int FirstAlmanacYear = FirstYear;
inline constexpr int LastAlmanacYear = LastYear;

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
