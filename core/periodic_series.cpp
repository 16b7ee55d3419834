#include "core/periodic_series.h"

#include <algorithm>
#include <numbers>

// The whole-turn rounding below relies on additions being carried out as written.
#ifdef __FAST_MATH__
#error "periodic_series.cpp must not be built with -ffast-math"
#endif

namespace tavoli {

namespace {

// Four doubles at a time: two SSE2 registers on any x86-64, one AVX register where the processor
// has AVX2. The operations are the same either way, and so are the results, to the last bit.
constexpr int Lanes = 4;
using Doubles = double __attribute__((vector_size(Lanes * sizeof(double))));

constexpr Real PiL = std::numbers::pi_v<Real>;
constexpr Real TwoPiL = 2 * PiL;
constexpr Real InverseTwoPiL = 1 / TwoPiL;
// 2 pi in two parts; the first has 40 significant bits, so n times it is exact for |n| < 2^24.
constexpr Real TwoPiHighL = 863554413089.0L / 137438953472.0L;
constexpr Real TwoPiLowL = 2.97741899219464924943545589433879875021164194989e-12L;
// Adding and taking away 1.5 * 2^63 rounds an extended real to a whole number.
constexpr Real RoundingShiftL = 0x1.8p63L;

constexpr double Pi = std::numbers::pi;
constexpr double InverseTwoPi = 1 / (2 * Pi);
// 29 significant bits: n times it is exact for |n| < 2^24.
constexpr double TwoPiHigh = 421657428.0 / 67108864.0;
constexpr double TwoPiLow = 3.96837431872216176655900576839433879875021164194989e-9;
constexpr double RoundingShift = 0x1.8p52;

// x - shift brought into [-pi, pi] (a hair beyond at the ends), in double precision; shift is 0 or
// pi/2 and is taken away only after the whole turns, so that it costs no precision on large angles.
inline double ReducedToOneTurn(Real x, Real shift) {
  const Real n = ((x * InverseTwoPiL - shift * InverseTwoPiL) + RoundingShiftL) - RoundingShiftL;
  return static_cast<double>(((x - n * TwoPiHighL) - n * TwoPiLowL) - shift);
}

inline Real ReducedToOneTurnExtended(Real x) {
  const Real n = (x * InverseTwoPiL + RoundingShiftL) - RoundingShiftL;
  return (x - n * TwoPiHighL) - n * TwoPiLowL;
}

// The few leading terms of amplitude 5000 or more (units of 1e-8) would, with a double-precision
// cosine, move a series by more than its last extended digit; they get an extended-precision one.
constexpr Real ExtendedAmplitude = 5000;
constexpr int MaxExtendedTerms = 4;

// cos r for |r| <= pi, as the double-precision polynomial below but in extended precision and to the
// 25th power (remainder below 2e-23). The sine's series is summed as two interleaved halves, in the
// even and the odd powers of u, to shorten the chain of dependent operations.
inline Real ExtendedCosineOfReduced(Real r) {
  const Real h = r * 0.5L;
  const Real u = h * h;
  const Real v = u * u;
  Real even = -1.0L / 25852016738884976640000.0L;    // 1/23!
  Real odd = 1.0L / 15511210043330985984000000.0L;   // 1/25!
  even = even * v - 1.0L / 121645100408832000.0L;    // 1/19!
  odd = odd * v + 1.0L / 51090942171709440000.0L;    // 1/21!
  even = even * v - 1.0L / 1307674368000.0L;         // 1/15!
  odd = odd * v + 1.0L / 355687428096000.0L;         // 1/17!
  even = even * v - 1.0L / 39916800.0L;              // 1/11!
  odd = odd * v + 1.0L / 6227020800.0L;              // 1/13!
  even = even * v - 1.0L / 5040.0L;                  // 1/7!
  odd = odd * v + 1.0L / 362880.0L;                  // 1/9!
  even = even * v - 1.0L / 6.0L;                     // 1/3!
  odd = odd * v + 1.0L / 120.0L;                     // 1/5!
  const Real s = h + h * (u * (even + u * odd));
  return 1 - 2 * (s * s);
}

inline int PaddedCount(int count) { return (count + Lanes - 1) / Lanes * Lanes; }

// No vector crosses a call boundary, so the vector-passing convention that differs between SSE2
// and AVX code does not matter.
#pragma GCC diagnostic ignored "-Wpsabi"

[[gnu::always_inline]] inline Doubles Load(const double* p) {
  Doubles v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}

[[gnu::always_inline]] inline void Store(double* p, const Doubles& v) { __builtin_memcpy(p, &v, sizeof v); }

[[gnu::always_inline]] inline Doubles ReducedToOneTurn(const Doubles& x, double shift) {
  const Doubles n = ((x * InverseTwoPi - shift * InverseTwoPi) + RoundingShift) - RoundingShift;
  return ((x - n * TwoPiHigh) - n * TwoPiLow) - shift;
}

// cos r for |r| <= pi as 1 - 2 sin^2(r / 2), the sine by its Taylor series to the 21st power
// (remainder below 2e-18 on [-pi/2, pi/2]).
[[gnu::always_inline]] inline Doubles CosineOfReduced(const Doubles& r) {
  const Doubles h = r * 0.5;
  const Doubles u = h * h;
  Doubles p = u * (1.0 / 51090942171709440000.0) - 1.0 / 121645100408832000.0;  // 1/21!, 1/19!
  p = p * u + 1.0 / 355687428096000.0;                                          // 1/17!
  p = p * u - 1.0 / 1307674368000.0;                                            // 1/15!
  p = p * u + 1.0 / 6227020800.0;                                               // 1/13!
  p = p * u - 1.0 / 39916800.0;                                                 // 1/11!
  p = p * u + 1.0 / 362880.0;                                                   // 1/9!
  p = p * u - 1.0 / 5040.0;                                                     // 1/7!
  p = p * u + 1.0 / 120.0;                                                      // 1/5!
  p = p * u - 1.0 / 6.0;                                                        // 1/3!
  const Doubles s = h + h * (u * p);
  return 1.0 - 2.0 * (s * s);
}

// In place: the cosines of angles already reduced to one turn; count padded to whole vectors.
[[gnu::target_clones("avx2", "default")]] void CosinesOfReduced(double* angles, int paddedCount) {
  for (int i = 0; i < paddedCount; i += Lanes) Store(angles + i, CosineOfReduced(Load(angles + i)));
}

// Sum of amplitudes[i] cos(radians[i] - shift), both arrays padded with zeros to whole vectors.
[[gnu::target_clones("avx2", "default")]] double DoubleDot(const double* amplitudes, const double* radians,
                                                           int paddedCount, double shift) {
  Doubles sum = {0, 0, 0, 0};
  for (int i = 0; i < paddedCount; i += Lanes) {
    sum += Load(amplitudes + i) * CosineOfReduced(ReducedToOneTurn(Load(radians + i), shift));
  }
  return (sum[0] + sum[1]) + (sum[2] + sum[3]);
}

// Term after term in the order given, so that the roundings of a large first term and its small
// followers are the usual ones.
Real ExtendedSum(const Real* amplitudes, const Real* radians, int count, Real shift) {
  Real sum = 0;
  for (int start = 0; start < count; start += MaxSeriesTerms) {
    const int n = count - start < MaxSeriesTerms ? count - start : MaxSeriesTerms;
    alignas(32) double cosines[MaxSeriesTerms];
    const int padded = PaddedCount(n);
    for (int i = 0; i < n; ++i) cosines[i] = ReducedToOneTurn(radians[start + i], shift);
    for (int i = n; i < padded; ++i) cosines[i] = 0;
    CosinesOfReduced(cosines, padded);
    for (int i = 0; i < n; ++i) sum += amplitudes[start + i] * cosines[i];
  }
  return sum;
}

double DoubleSum(const double* amplitudes, const double* radians, int count, double shift) {
  double sum = 0;
  for (int start = 0; start < count; start += MaxSeriesTerms) {
    const int n = count - start < MaxSeriesTerms ? count - start : MaxSeriesTerms;
    alignas(32) double a[MaxSeriesTerms];
    alignas(32) double x[MaxSeriesTerms];
    const int padded = PaddedCount(n);
    for (int i = 0; i < n; ++i) {
      a[i] = amplitudes[start + i];
      x[i] = radians[start + i];
    }
    for (int i = n; i < padded; ++i) a[i] = x[i] = 0;
    sum += DoubleDot(a, x, padded, shift);
  }
  return sum;
}

}  // namespace

Real SumCosineSeries(std::span<const CosineTerm> terms, Real tau) {
  const int count = static_cast<int>(terms.size());
  Real sum = 0;
  for (int start = 0; start < count; start += MaxSeriesTerms) {
    const std::span<const CosineTerm> part = terms.subspan(start, std::min(count - start, MaxSeriesTerms));
    const int n = static_cast<int>(part.size());
    alignas(32) double cosines[MaxSeriesTerms];
    const int padded = PaddedCount(n);
    for (int i = 0; i < n; ++i) cosines[i] = ReducedToOneTurn(part[i].b + part[i].c * tau, 0);
    for (int i = n; i < padded; ++i) cosines[i] = 0;
    CosinesOfReduced(cosines, padded);

    Real leading[MaxExtendedTerms];
    int extended = 0;
    while (extended < n && extended < MaxExtendedTerms && part[extended].a >= ExtendedAmplitude) {
      const CosineTerm& t = part[extended];
      const bool constant = t.b == 0 && t.c == 0;
      leading[extended++] = constant ? 1 : ExtendedCosineOfReduced(ReducedToOneTurnExtended(t.b + t.c * tau));
    }
    // Term after term in the order of the series, as in ExtendedSum.
    for (int i = 0; i < extended; ++i) sum += part[i].a * leading[i];
    for (int i = extended; i < n; ++i) sum += part[i].a * cosines[i];
  }
  return sum;
}

// sin x = cos(x - pi/2)
Real SumOfSines(const Real* amplitudes, const Real* radians, int count) {
  return ExtendedSum(amplitudes, radians, count, PiL / 2);
}

Real SumOfCosines(const Real* amplitudes, const Real* radians, int count) {
  return ExtendedSum(amplitudes, radians, count, 0);
}

double SumOfSines(const double* amplitudes, const double* radians, int count) {
  return DoubleSum(amplitudes, radians, count, Pi / 2);
}

double SumOfCosines(const double* amplitudes, const double* radians, int count) {
  return DoubleSum(amplitudes, radians, count, 0);
}

}  // namespace tavoli
