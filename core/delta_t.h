#pragma once
// TD - UT and the conversion of an instant from dynamical time to Hong Kong time.
#include <array>
#include <cstdint>

#include "core/julian_day.h"

namespace tavoli::internal {

// TD - UT in tenths of a second at 1620.0, 1622.0, ..., 1992.0.
extern const std::array<std::int16_t, 187> DeltaTTable;

// j: JDE of an instant or JD of a date (the scale does not matter). Returns TD - UT in days.
Real DeltaT(JD j);
// HKT = jde + 8 h - deltaTDays.
JD HKTFromTD(JD jde, Real deltaTDays);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
