#include "core/moon_phase.h"

#include <array>
#include <limits>
#include <numbers>
#include <span>

#include "core/moon_phase_terms.h"
#include "core/periodic_series.h"

namespace tavoli::internal {

namespace {

// Degrees to turns; the sums take away the whole turns.
Real DegreesToTurns(Real degrees) { return degrees / 360; }

// The terms as combinations of M, M', F and Omega, amplitude c0 + c1 E + c2 E^2 with the one
// coefficient of the term's power of E.
template <std::size_t N>
CombinationSeries Combinations(const std::array<MoonPhaseTerm, N>& terms) {
  std::array<CombinationSeries::Term, N> combinations;
  for (std::size_t i = 0; i < N; ++i) {
    const MoonPhaseTerm& t = terms[i];
    combinations[i] = {{t.m, t.mp, t.f, t.om, 0}, t.ePower == 0 ? t.amplitude : 0, t.ePower == 1 ? t.amplitude : 0,
                       t.ePower == 2 ? t.amplitude : 0};
  }
  return CombinationSeries(combinations);
}

struct PhaseSeries {
  CombinationSeries newMoon = Combinations(NewMoonTerms);
  CombinationSeries fullMoon = Combinations(FullMoonTerms);
  CombinationSeries quarter = Combinations(QuarterMoonTerms);
  CombinationSeries quarterCorrection = Combinations(QuarterCorrectionTerms);
};

const PhaseSeries& Series() {
  static const PhaseSeries series;
  return series;
}

// The planetary terms after the first are A sin(a0 + a1 c) with c in lunations, that is
// A cos(B + C c) in radians: the form of the kernel's power series, which forms each angle from c
// exactly. The first has a T^2 part as well and is added on its own.
const PowerSeries& PlanetarySeries() {
  static const PowerSeries series = [] {
    constexpr Real radiansPerDegree = std::numbers::pi_v<Real> / 180;
    std::array<CosineTerm, PlanetaryMoonTerms.size() - 1> terms;
    for (std::size_t i = 1; i < PlanetaryMoonTerms.size(); ++i) {
      const PlanetaryTerm& p = PlanetaryMoonTerms[i];
      terms[i - 1] = {p.amplitude, p.a0 * radiansPerDegree - std::numbers::pi_v<Real> / 2, p.a1 * radiansPerDegree};
    }
    const std::span<const CosineTerm> series[] = {terms};
    // 1e-17 day a term.
    return PowerSeries(series, {1e-17L, 1});
  }();
  return series;
}

// Below 2e4 turns and amplitudes below 4e-4 day: a rounding of the turns is lost in the sum.
Real PlanetaryCorrection(Real c, Real t2) {
  const PlanetaryTerm& first = PlanetaryMoonTerms[0];
  return first.amplitude * SineOfTurns((first.a0 + first.a1 * c + first.a2 * t2) * (1.0L / 360)) +
         PlanetarySeries().Sum(c);
}

}  // namespace

JD MoonPhaseJD(int lunation, int phase) {
  if (phase < NewMoon || phase > LastQuarter) return std::numeric_limits<JD>::quiet_NaN();
  const Real c = lunation + phase * 0.25L;
  const Real t = c / 1236.85L;
  const Real t2 = t * t;
  const Real t3 = t2 * t;
  const Real t4 = t3 * t;
  const JD mean = 2451550.09765L + 29.530588853L * c + 0.0001337L * t2 - 0.000000150L * t3 +
                  0.00000000073L * t4;
  const Real e = 1 - 0.002516L * t - 0.0000074L * t2;
  const CombinationAngles arguments = {
      DegreesToTurns(2.5534L + 29.10535669L * c - 0.0000218L * t2 - 0.00000011L * t3),  // M
      DegreesToTurns(201.5643L + 385.81693528L * c + 0.0107438L * t2 + 0.00001239L * t3 -
                     0.000000058L * t4),  // M'
      DegreesToTurns(160.7108L + 390.67050274L * c - 0.0016341L * t2 - 0.00000227L * t3 +
                     0.000000011L * t4),                                                  // F
      DegreesToTurns(124.7746L - 1.56375580L * c + 0.0020691L * t2 + 0.00000215L * t3),  // Omega
  };
  const PhaseSeries& series = Series();
  const Real e2 = e * e;
  Real periodic;
  if (phase == NewMoon) {
    periodic = series.newMoon.SineSum(arguments, e, e2);
  } else if (phase == FullMoon) {
    periodic = series.fullMoon.SineSum(arguments, e, e2);
  } else {
    const Real w = QuarterCorrectionConstant + series.quarterCorrection.CosineSum(arguments, e, e2);
    periodic = series.quarter.SineSum(arguments, e, e2) + (phase == FirstQuarter ? w : -w);
  }
  return mean + periodic + PlanetaryCorrection(c, t2);
}

}  // namespace tavoli::internal
