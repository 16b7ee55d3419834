#pragma once
// Sums of periodic terms: the one place where the series of the Sun, the nutation and the Moon
// meet the trigonometric functions.
//
// Each angle is reduced to one turn (in extended precision for the extended-precision sums) and its
// cosine is taken in double precision by a polynomial, four at a time; each cosine is within 2e-15
// of the library's. Extended-precision sums add their terms one after the other in the order given,
// as a term-by-term evaluation does.
#include <span>

#include "core/vsop87_earth_terms.h"

namespace tavoli {

// Terms evaluated together; longer series are taken in parts of this size.
inline constexpr int MaxSeriesTerms = 128;

// Sum of A cos(B + C tau) over the terms.
Real SumCosineSeries(std::span<const CosineTerm> terms, Real tau);

// Sum of amplitudes[i] sin(radians[i]) and of amplitudes[i] cos(radians[i]); angles of any size.
Real SumOfSines(const Real* amplitudes, const Real* radians, int count);
Real SumOfCosines(const Real* amplitudes, const Real* radians, int count);

// The same for angles that double precision holds well enough: |radians| below about 1e4.
double SumOfSines(const double* amplitudes, const double* radians, int count);
double SumOfCosines(const double* amplitudes, const double* radians, int count);

}  // namespace tavoli
