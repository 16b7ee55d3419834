#include "core/periodic_series.h"

#include <cmath>

namespace tavoli {

Real SumCosineSeries(std::span<const CosineTerm> terms, Real tau) {
  Real sum = 0;
  for (const CosineTerm& t : terms) sum += t.a * std::cos(t.b + t.c * tau);
  return sum;
}

Real SumOfSines(const Real* amplitudes, const Real* radians, int count) {
  Real sum = 0;
  for (int i = 0; i < count; ++i) sum += amplitudes[i] * std::sin(radians[i]);
  return sum;
}

Real SumOfCosines(const Real* amplitudes, const Real* radians, int count) {
  Real sum = 0;
  for (int i = 0; i < count; ++i) sum += amplitudes[i] * std::cos(radians[i]);
  return sum;
}

}  // namespace tavoli
