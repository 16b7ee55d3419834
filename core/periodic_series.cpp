#include "core/periodic_series.h"

#include <numbers>

// The whole-turn rounding below relies on additions being carried out as written.
#ifdef __FAST_MATH__
#error "periodic_series.cpp must not be built with -ffast-math"
#endif

namespace tavoli {

namespace {

constexpr Real Pi = std::numbers::pi_v<Real>;

// Adding and taking away 1.5 * 2^63 rounds an extended real of magnitude below 2^62 to a whole
// number (a half to the even neighbour).
constexpr double RoundingShift = 0x1.8p63;

inline Real NearestWhole(Real x) { return (x + RoundingShift) - RoundingShift; }

// pi in two parts: the first has 40 significant bits, so n times it is exact for |n| < 2^23, and
// together they hold pi to 93 bits. An estimate of 1 / 2 pi is enough to find n.
constexpr double PiHigh = 431777206544.5 / 137438953472.0;
constexpr double PiLow = 1.48870949609732462471772794716939937510582097494e-12;
constexpr double InverseTwoPi = 0.5 / std::numbers::pi;

// sin h for |h| <= pi/2 (and a hair beyond), as h - h u P(u) with u = h^2 and P the polynomial of
// degree 8 of least greatest error on that range (below 4e-20 in the sine). The first three
// coefficients need every extended digit; the others are held exactly by doubles.
inline Real SineOfHalfAngle(Real h) {
  constexpr Real p0 = 0.1666666666666666666711842L;
  constexpr Real p1 = -0.008333333333333333300694330L;
  constexpr Real p2 = 0.0001984126984126980612591069L;
  constexpr double p3 = -2.7557319223971264e-06;
  constexpr double p4 = 2.5052108382391406e-08;
  constexpr double p5 = -1.6059043479419008e-10;
  constexpr double p6 = 7.647139121983277e-13;
  constexpr double p7 = -2.8104687777034014e-15;
  constexpr double p8 = 8.006069885927228e-18;
  const Real u = h * h;
  Real p = p8;
  p = p * u + p7;
  p = p * u + p6;
  p = p * u + p5;
  p = p * u + p4;
  p = p * u + p3;
  p = p * u + p2;
  p = p * u + p1;
  p = p * u + p0;
  return h - h * (u * p);
}

// cos 2h = 1 - 2 sin^2 h, for |h| <= pi/2.
inline Real CosineOfDoubleAngle(Real h) {
  const Real s = SineOfHalfAngle(h);
  return 1 - 2 * (s * s);
}

// cos x for x in radians, of any size: half of x less n half turns, n the nearest whole number of
// turns in x, found apart from the halving so that the two run side by side.
inline Real CosineOfRadians(Real x) {
  const Real n = NearestWhole(x * InverseTwoPi);
  return CosineOfDoubleAngle((x * 0.5 - n * PiHigh) - n * PiLow);
}

// cos 2 pi t for t in turns, of any size: t less its nearest whole number, exactly.
inline Real CosineOfTurns(Real t) { return CosineOfDoubleAngle((t - NearestWhole(t)) * Pi); }

// sin 2 pi t = cos 2 pi (t - 1/4); the quarter is taken away after the whole turns, so that it costs
// no digits on a large angle.
inline Real SineOfTurns(Real t) { return CosineOfTurns((t - NearestWhole(t)) - 0.25L); }

}  // namespace

Real SumPowerSeries(std::span<const std::span<const CosineTerm>> series, Real tau) {
  // All the series in one call: an extended argument passes through memory, and every call would
  // wait for it.
  Real sum = 0;
  Real power = 1;
  for (const std::span<const CosineTerm>& terms : series) {
    Real s = 0;
    for (const CosineTerm& t : terms) s += t.a * CosineOfRadians(t.b + t.c * tau);
    sum += s * power;
    power *= tau;
  }
  return sum;
}

Real SumOfSines(const Real* amplitudes, const Real* turns, int count) {
  Real sum = 0;
  for (int i = 0; i < count; ++i) sum += amplitudes[i] * SineOfTurns(turns[i]);
  return sum;
}

template <int Angles>
AngleCombinations<Angles>::AngleCombinations(const std::array<Real, Angles>& turns) {
  for (int j = 0; j < Angles; ++j) {
    UnitVector* p = powers_[j];
    p[0] = {CosineOfTurns(turns[j]), SineOfTurns(turns[j])};
    for (int k = 1; k < MaxMultiple; ++k) {
      p[k] = {p[k - 1].cos * p[0].cos - p[k - 1].sin * p[0].sin, p[k - 1].sin * p[0].cos + p[k - 1].cos * p[0].sin};
    }
  }
}

// The nutation's l, l', F, D, Omega and the Moon's M, M', F, Omega.
template class AngleCombinations<4>;
template class AngleCombinations<5>;

}  // namespace tavoli
