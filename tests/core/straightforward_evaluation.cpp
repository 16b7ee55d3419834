/*
 * Sums the coefficient tables one term after another to give reference values for the Sun's
 * longitude, solar terms and moon phases. The term search calls SunLongitude at each trial date,
 * and that in turn needs the nutation and the radius vector; the moon phases use none of these.
 * Times count from 2451545, in centuries for the nutation but in millennia for the Earth series.
 * No state is kept between calls.
 */
#include "straightforward_evaluation.h"

#include <cmath>
#include <numbers>
#include <span>

#include "core/angles.h"
#include "core/moon_phase_terms.h"
#include "core/nutation_terms.h"
#include "core/sun.h"
#include "core/vsop87_earth_terms.h"

namespace tavoli::straightforward {

namespace {

constexpr Real Pi = std::numbers::pi_v<Real>;

Real Series(std::span<const CosineTerm> terms, Real tau) {
  Real sum = 0;
  for (const CosineTerm& t : terms) sum += t.a * std::cos(t.b + t.c * tau);
  return sum;
}

Real SinDeg(Real degrees) { return std::sin(DegreesToRadians(degrees)); }

// Drops whole turns of 1296000 arcseconds and returns degrees: 1299600 becomes 1.
Real Arcseconds(Real value) { return Frac(value / 1296000) * 360; }

Real RadiusVector(Real tau) {
  const auto& r = EarthRadiusSeries;
  return (Series(r[0], tau) + Series(r[1], tau) * tau + Series(r[2], tau) * Power(tau, 2) +
          Series(r[3], tau) * Power(tau, 3) + Series(r[4], tau) * Power(tau, 4)) *
         1e-8L;
}

}  // namespace

// The result is in arcseconds, so SunLongitude divides it by 3600. Table amplitudes are in units
// of 0.0001 arcsecond and drift linearly with t.
Real NutationInLongitude(JD jde) {
  const Real t = (jde - 2451545) / 36525;
  const Real t2 = Power(t, 2);
  const Real t3 = Power(t, 3);
  const Real l = Arcseconds(485866.733L + 1717915922.633L * t + 31.31L * t2 + 0.064L * t3);
  const Real lp = Arcseconds(1287099.804L + 129596581.224L * t - 0.577L * t2 - 0.012L * t3);
  const Real f = Arcseconds(335778.877L + 1739527263.137L * t - 13.257L * t2 + 0.011L * t3);
  const Real d = Arcseconds(1072261.307L + 1602961601.328L * t - 6.891L * t2 + 0.019L * t3);
  const Real om = Arcseconds(450160.280L - 6962890.539L * t + 7.455L * t2 + 0.008L * t3);
  Real sum = 0;
  for (const NutationTerm& n : NutationLongitudeTerms) {
    sum += (n.s + n.st * t) * 0.0001L * SinDeg(n.l * l + n.lp * lp + n.f * f + n.d * d + n.om * om);
  }
  return sum;
}

Real EarthRadiusVector(JD jde) { return RadiusVector((jde - 2451545) / 365250); }

// Returns degrees. The closing loop lifts anything below 0.0000001 by 360, so 0.00000005 becomes
// 360.00000005 and still meets a target of 360.
Real SunLongitude(JD jde) {
  const Real tau = (jde - 2451545) / 365250;
  const auto& s = EarthLongitudeSeries;
  // Adding Pi turns the Earth's direction seen from the Sun into the Sun's direction seen from the
  // Earth.
  Real lambda = (Series(s[0], tau) + Series(s[1], tau) * tau + Series(s[2], tau) * Power(tau, 2) +
                 Series(s[3], tau) * Power(tau, 3) + Series(s[4], tau) * Power(tau, 4) +
                 Series(s[5], tau) * Power(tau, 5)) *
                    1e-8L +
                Pi;
  lambda = lambda + DegreesToRadians(NutationInLongitude(jde) / 3600);
  // Aberration shrinks as the distance grows, hence the division by the radius vector.
  lambda = lambda - DegreesToRadians(20.4898L / 3600) / RadiusVector(tau);
  lambda = RadiansToDegrees(lambda);
  while (lambda < 0.0000001L) lambda += 360;
  return lambda;
}

// Term 6 starts from 1 March. At least one step is taken, and steps counts every correction, which
// the sweep test compares with the core's polls.
TermSearch SolarTermJD(int term, int year) {
  const Real c = TermTargetLongitude(term);
  JD j = DateToJD(year, static_cast<int>(Round(term / 2.0L)), 1);
  Real lambda = SunLongitude(j);
  int steps = 0;
  do {
    // A year is about 58 days per radian. The sine also copes with the seam: a difference of -359
    // degrees moves j forward by about one day, as +1 would.
    j = j + 58 * SinDeg(c - lambda);
    lambda = SunLongitude(j);
    ++steps;
  } while (!(std::fabs(lambda - c) < 0.0000001L));
  return {j, steps};
}

JD MoonPhaseJD(int lunation, int phase) {
  // Quarters of a lunation: lunation -1 with phase 2 gives -0.5.
  const Real c = lunation + phase * 0.25L;
  const Real t = c / 1236.85L;
  const JD mean = 2451550.09765L + 29.530588853L * c + 0.0001337L * Power(t, 2) -
                  0.000000150L * Power(t, 3) + 0.00000000073L * Power(t, 4);
  const Real e = 1 - 0.002516L * t - 0.0000074L * Power(t, 2);
  const Real m = DegreesToRadians(2.5534L + 29.10535669L * c - 0.0000218L * Power(t, 2) -
                                  0.00000011L * Power(t, 3));
  const Real mp = DegreesToRadians(201.5643L + 385.81693528L * c + 0.0107438L * Power(t, 2) +
                                   0.00001239L * Power(t, 3) - 0.000000058L * Power(t, 4));
  const Real f = DegreesToRadians(160.7108L + 390.67050274L * c - 0.0016341L * Power(t, 2) -
                                  0.00000227L * Power(t, 3) + 0.000000011L * Power(t, 4));
  const Real om = DegreesToRadians(124.7746L - 1.56375580L * c + 0.0020691L * Power(t, 2) +
                                   0.00000215L * Power(t, 3));
  auto argument = [&](const MoonPhaseTerm& k) { return k.m * m + k.mp * mp + k.f * f + k.om * om; };
  auto sines = [&](const auto& terms) {
    Real sum = 0;
    for (const MoonPhaseTerm& k : terms) sum += k.amplitude * Power(e, k.ePower) * std::sin(argument(k));
    return sum;
  };
  Real periodic;
  if (phase == 0) {
    periodic = sines(NewMoonTerms);
  } else if (phase == 2) {
    periodic = sines(FullMoonTerms);
  } else {
    // Phases 1 and 3 share one table of sines; the cosine correction w is added for the first and
    // subtracted for the other.
    Real w = QuarterCorrectionConstant;
    for (const MoonPhaseTerm& k : QuarterCorrectionTerms) w += k.amplitude * Power(e, k.ePower) * std::cos(argument(k));
    periodic = sines(QuarterMoonTerms) + (phase == 1 ? w : -w);
  }
  Real planetary = 0;
  // These arguments are in degrees, unlike those above, and take no factor of e.
  for (const PlanetaryTerm& p : PlanetaryMoonTerms) planetary += p.amplitude * SinDeg(p.a0 + p.a1 * c + p.a2 * Power(t, 2));
  return mean + periodic + planetary;
}

}  // namespace tavoli::straightforward
