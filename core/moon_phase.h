#pragma once
// Instants of the Moon's principal phases.
#include "core/julian_day.h"

namespace tavoli::internal {

// 0 new moon, 1 first quarter, 2 full moon, 3 last quarter.
enum PhaseKind : int { NewMoon = 0, FirstQuarter = 1, FullMoon = 2, LastQuarter = 3 };

// lunation: k = 0 is the lunation of the new moon of 2000-01-06. Returns the JDE of phase p;
// a phase outside 0..3 gives NaN.
JD MoonPhaseJD(int lunation, int phase);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
