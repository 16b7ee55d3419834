#pragma once
// Sums of periodic terms: the one place where the series of the Sun, the nutation and the Moon
// meet the trigonometric functions.
#include <span>

#include "core/vsop87_earth_terms.h"

namespace tavoli {

// Sum of A cos(B + C tau) over the terms.
Real SumCosineSeries(std::span<const CosineTerm> terms, Real tau);
// Sum of amplitudes[i] sin(radians[i]) and of amplitudes[i] cos(radians[i]).
Real SumOfSines(const Real* amplitudes, const Real* radians, int count);
Real SumOfCosines(const Real* amplitudes, const Real* radians, int count);

}  // namespace tavoli
