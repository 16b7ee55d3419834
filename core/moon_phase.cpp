#include "core/moon_phase.h"

#include <array>
#include <limits>
#include <numbers>

#include "core/angles.h"
#include "core/moon_phase_terms.h"
#include "core/periodic_series.h"

namespace tavoli {

namespace {

struct MoonArguments {
  Real e;   // eccentricity factor
  Real m;   // Sun's mean anomaly, radians
  Real mp;  // Moon's mean anomaly
  Real f;   // Moon's argument of latitude
  Real om;  // longitude of the ascending node
};

// The periodic terms stay below a day, so double precision holds each to far better than 1e-15 day.
template <std::size_t N>
void TermsAt(const std::array<MoonPhaseTerm, N>& terms, const MoonArguments& a, double* amplitudes,
             double* radians) {
  const double e = static_cast<double>(a.e);
  const double m = static_cast<double>(a.m);
  const double mp = static_cast<double>(a.mp);
  const double f = static_cast<double>(a.f);
  const double om = static_cast<double>(a.om);
  for (std::size_t i = 0; i < N; ++i) {
    const MoonPhaseTerm& t = terms[i];
    const double factor = t.ePower == 0 ? 1 : t.ePower == 1 ? e : e * e;
    amplitudes[i] = static_cast<double>(t.amplitude) * factor;
    radians[i] = t.m * m + t.mp * mp + t.f * f + t.om * om;
  }
}

template <std::size_t N>
Real SineTerms(const std::array<MoonPhaseTerm, N>& terms, const MoonArguments& a) {
  double amplitudes[N];
  double radians[N];
  TermsAt(terms, a, amplitudes, radians);
  return SumOfSines(amplitudes, radians, N);
}

Real QuarterCorrection(const MoonArguments& a) {
  constexpr std::size_t n = QuarterCorrectionTerms.size();
  double amplitudes[n];
  double radians[n];
  TermsAt(QuarterCorrectionTerms, a, amplitudes, radians);
  return QuarterCorrectionConstant + SumOfCosines(amplitudes, radians, n);
}

// The arguments grow to millions of degrees; they are turned into radians in extended precision and
// reduced to one turn by the series sum.
Real PlanetaryCorrection(Real c, Real t2) {
  constexpr int n = static_cast<int>(PlanetaryMoonTerms.size());
  constexpr Real radiansPerDegree = std::numbers::pi_v<Real> / 180;
  Real amplitudes[n];
  Real radians[n];
  for (int i = 0; i < n; ++i) {
    const PlanetaryTerm& p = PlanetaryMoonTerms[i];
    amplitudes[i] = p.amplitude;
    radians[i] = (p.a0 + p.a1 * c + p.a2 * t2) * radiansPerDegree;
  }
  return SumOfSines(amplitudes, radians, n);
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
  MoonArguments a;
  a.e = 1 - 0.002516L * t - 0.0000074L * t2;
  a.m = DegreesToRadians(2.5534L + 29.10535669L * c - 0.0000218L * t2 - 0.00000011L * t3);
  a.mp = DegreesToRadians(201.5643L + 385.81693528L * c + 0.0107438L * t2 + 0.00001239L * t3 -
                          0.000000058L * t4);
  a.f = DegreesToRadians(160.7108L + 390.67050274L * c - 0.0016341L * t2 - 0.00000227L * t3 +
                         0.000000011L * t4);
  a.om = DegreesToRadians(124.7746L - 1.56375580L * c + 0.0020691L * t2 + 0.00000215L * t3);

  Real periodic;
  if (phase == NewMoon) {
    periodic = SineTerms(NewMoonTerms, a);
  } else if (phase == FullMoon) {
    periodic = SineTerms(FullMoonTerms, a);
  } else {
    const Real w = QuarterCorrection(a);
    periodic = SineTerms(QuarterMoonTerms, a) + (phase == FirstQuarter ? w : -w);
  }
  return mean + periodic + PlanetaryCorrection(c, t2);
}

}  // namespace tavoli
