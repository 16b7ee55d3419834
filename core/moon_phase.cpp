#include "core/moon_phase.h"

#include <array>
#include <limits>

#include "core/moon_phase_terms.h"
#include "core/periodic_series.h"

namespace tavoli {

namespace {

// Degrees to turns keeping the sign: Frac of the fraction of a turn.
Real DegreesToReducedTurns(Real degrees) { return Frac(degrees / 360); }

// Sum of amplitude E^ePower sin (or cos) of the term's combination of M, M', F and Omega.
template <std::size_t N>
Real SumOfTerms(const std::array<MoonPhaseTerm, N>& terms, const AngleCombinations<4>& angles, Real e, bool cosines) {
  const Real eccentricityPower[] = {1, e, e * e};
  Real sum = 0;
  for (const MoonPhaseTerm& t : terms) {
    const AngleCombinations<4>::Multiples multiples = {t.m, t.mp, t.f, t.om};
    sum += t.amplitude * eccentricityPower[t.ePower] * (cosines ? angles.Cosine(multiples) : angles.Sine(multiples));
  }
  return sum;
}

Real PlanetaryCorrection(Real c, Real t2) {
  constexpr int n = static_cast<int>(PlanetaryMoonTerms.size());
  Real amplitudes[n];
  Real turns[n];
  for (int i = 0; i < n; ++i) {
    const PlanetaryTerm& p = PlanetaryMoonTerms[i];
    amplitudes[i] = p.amplitude;
    turns[i] = (p.a0 + p.a1 * c + p.a2 * t2) / 360;
  }
  return SumOfSines(amplitudes, turns, n);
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
  const std::array<Real, 4> arguments = {
      DegreesToReducedTurns(2.5534L + 29.10535669L * c - 0.0000218L * t2 - 0.00000011L * t3),  // M
      DegreesToReducedTurns(201.5643L + 385.81693528L * c + 0.0107438L * t2 + 0.00001239L * t3 -
                            0.000000058L * t4),  // M'
      DegreesToReducedTurns(160.7108L + 390.67050274L * c - 0.0016341L * t2 - 0.00000227L * t3 +
                            0.000000011L * t4),                                                // F
      DegreesToReducedTurns(124.7746L - 1.56375580L * c + 0.0020691L * t2 + 0.00000215L * t3),  // Omega
  };
  const AngleCombinations<4> angles(arguments);

  Real periodic;
  if (phase == NewMoon) {
    periodic = SumOfTerms(NewMoonTerms, angles, e, false);
  } else if (phase == FullMoon) {
    periodic = SumOfTerms(FullMoonTerms, angles, e, false);
  } else {
    const Real w = QuarterCorrectionConstant + SumOfTerms(QuarterCorrectionTerms, angles, e, true);
    periodic = SumOfTerms(QuarterMoonTerms, angles, e, false) + (phase == FirstQuarter ? w : -w);
  }
  return mean + periodic + PlanetaryCorrection(c, t2);
}

}  // namespace tavoli
