#pragma once
// The Earth's perihelion and aphelion.
#include "core/julian_day.h"

namespace tavoli::internal {

// k: passage number, whole for a perihelion (k = 0 at the start of 2000). Returns JDE.
JD EarthPerihelionJD(Real k);
// k: passage number plus 0.5. Returns JDE.
JD EarthAphelionJD(Real k);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
