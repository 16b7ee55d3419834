#pragma once
// Sums of periodic terms: the one place where the series of the Sun, the nutation and the Moon
// meet the trigonometric functions.
//
// The secular parts stay extended: time, the fundamental arguments, the constant terms and the sum
// of a series' powers of time. The periodic terms go to the double-precision kernel of the
// processor (core/series_kernel.h), which forms each angle exactly enough that every term is within
// about 2e-16 of its amplitude, whatever the size of the angle, unless its sum allows it more
// (SumTolerance below). Nothing is allocated per sum.
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "core/rounding.h"
#include "core/series_kernel.h"
#include "core/vsop87_earth_terms.h"

namespace tavoli::internal {

// What a sum may give up for speed: each term may be off by perTerm (in the series' units) while
// its variable (tau, or u of a combination series) stays within variableLimit. That picks, term by
// term, the shortest of three sine polynomials that keeps it so: within 3e-18, 2e-15 or 6e-13 of
// its amplitude (with the rounding of a few units of 1e-16 on top). The default gives up nothing.
struct SumTolerance {
  Real perTerm = 0;
  Real variableLimit = 1;
};

// S0 + S1 tau + S2 tau^2 + ..., where Sk is the sum of A cos(B + C tau) over the terms of series k,
// for |C tau| up to 3e6 radians.
class PowerSeries {
 public:
  static constexpr int MaxSeries = 8;
  static constexpr int MaxColumns = 256;  // terms of all series, each padded to ColumnPadding

  explicit PowerSeries(std::span<const std::span<const CosineTerm>> series, SumTolerance tolerance = {});
  // The columns point into the series' own storage.
  PowerSeries(const PowerSeries&) = delete;
  PowerSeries& operator=(const PowerSeries&) = delete;
  Real Sum(Real tau) const;

 private:
  std::vector<double> amplitude_, phaseHigh_, phaseLow_, rateHigh_, rateLow_, rateHalf_, rateRest_;
  struct ExactValue {
    int column;
    double value;
  };
  std::vector<ExactValue> exactValues_;
  std::vector<int> begin_, count_;
  // Per series: the sum of its constant terms; 0 for a series summed in its order, whose constant
  // terms keep their places among the others.
  std::vector<Real> constant_;
  std::vector<char> inOrder_;
  std::vector<int> fullEnd_, mediumEnd_;
  // Per series summed in its order and led by its constant: the spacing of the extended reals
  // around that constant, which every partial sum keeps (0 where it does not hold).
  std::vector<double> leaderSpacing_;
  CosineColumns columns_;
  Real InOrderSum(int k, const double* values) const;
};

// turns less its nearest whole number of turns, exactly, then in double and in half turns: within
// one half turn of 0. Inline, so that an angle formed in extended precision goes on as a double
// without passing through memory. The sign of a zero does not matter here.
inline double HalfTurns(Real turns) {
  using rounding_detail::Shift;
  if (!(std::fabs(turns) < rounding_detail::ShiftLimit)) return 2 * static_cast<double>(turns - Round(turns));
  return 2 * static_cast<double>(turns - ((turns + Shift) - Shift));
}

// The angles of a combination series at one instant (below), in whole turns of any size, reduced
// once for every sum that uses them; an angle no series uses may stay 0.
class CombinationAngles {
 public:
  static constexpr int Count = 5;
  CombinationAngles(Real x0, Real x1, Real x2, Real x3, Real x4 = 0)
      : halfTurns_{HalfTurns(x0), HalfTurns(x1), HalfTurns(x2), HalfTurns(x3), HalfTurns(x4)} {}
  const double* HalfTurnsData() const { return halfTurns_; }

 private:
  double halfTurns_[Count];
};

// Sums of (c0 + c1 u + c2 v) sin (or cos) of whole combinations k0 x0 + ... + k4 x4 of a few angles,
// for the series whose arguments are such combinations (the nutation, the Moon's phases).
class CombinationSeries {
 public:
  static constexpr int Angles = CombinationAngles::Count;
  // The largest multiple |k| of an angle for which the sums keep their accuracy.
  static constexpr int MaxMultiple = 4;
  using Multiples = std::array<int, Angles>;
  struct Term {
    Multiples multiples;
    Real c0;
    Real c1 = 0;
    Real c2 = 0;
  };

  explicit CombinationSeries(std::span<const Term> terms, SumTolerance tolerance = {});
  Real SineSum(const CombinationAngles& angles, Real u, Real v) const { return Sum(angles, u, v, -1); }
  Real CosineSum(const CombinationAngles& angles, Real u, Real v) const { return Sum(angles, u, v, 0); }

 private:
  Real Sum(const CombinationAngles& angles, Real u, Real v, int quarter) const;
  int count_ = 0;
  std::vector<double> c0_, c1_, c2_;
  bool hasC1_ = false, hasC2_ = false, usesFifthAngle_ = false;
  int fullEnd_ = 0, mediumEnd_ = 0;
  std::array<std::vector<double>, Angles> multiples_;
};

// sin(2 pi turns) to about 1e-16, the whole turns taken away in extended precision first.
Real SineOfTurns(Real turns);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
