#pragma once
// Sums of periodic terms: the one place where the series of the Sun, the nutation and the Moon
// meet the trigonometric functions.
//
// Everything is extended precision: each angle is brought within half a turn of 0 (exactly, or with
// 2 pi held to far more digits than an extended real), and the sine of half of it comes from a
// polynomial whose error lies below the last extended digit; every sine and cosine is within 1e-18
// of the true value, whatever the size of the angle. Sums add their terms in the order given.
#include <array>
#include <span>

#include "core/vsop87_earth_terms.h"

namespace tavoli {

// S0 + S1 tau + S2 tau^2 + ..., where Sk is the sum of A cos(B + C tau) over the terms of series[k].
Real SumPowerSeries(std::span<const std::span<const CosineTerm>> series, Real tau);

// Sum of amplitudes[i] sin(2 pi turns[i]): angles in whole turns, of any size.
Real SumOfSines(const Real* amplitudes, const Real* turns, int count);

// Sines and cosines of whole combinations k0 x0 + k1 x1 + ... of a few angles, for series whose
// arguments are such combinations (the nutation, the Moon's phases). The sine and cosine of each
// angle are computed once; its multiples and the combinations follow by angle addition, a few
// multiplications per term instead of a sine of its own. Each result is within 4e-18.
template <int Angles>
class AngleCombinations {
 public:
  static constexpr int MaxMultiple = 4;
  // The multiple of each angle, |k| <= MaxMultiple.
  using Multiples = std::array<int, Angles>;

  // The angles in whole turns, of any size.
  explicit AngleCombinations(const std::array<Real, Angles>& turns);

  Real Sine(const Multiples& multiples) const { return Combination(multiples).sin; }
  Real Cosine(const Multiples& multiples) const { return Combination(multiples).cos; }

 private:
  struct UnitVector {
    Real cos;
    Real sin;
  };

  UnitVector Combination(const Multiples& multiples) const {
    UnitVector sum = {1, 0};
    for (int j = 0; j < Angles; ++j) {
      const int k = multiples[j];
      if (k == 0) continue;
      // The multiple -k is the mirror image of k.
      const UnitVector& v = powers_[j][(k < 0 ? -k : k) - 1];
      const Real sin = k < 0 ? -v.sin : v.sin;
      sum = {sum.cos * v.cos - sum.sin * sin, sum.sin * v.cos + sum.cos * sin};
    }
    return sum;
  }

  // powers_[j][k - 1]: cos and sin of k times angle j, k = 1..MaxMultiple.
  UnitVector powers_[Angles][MaxMultiple];
};

}  // namespace tavoli
