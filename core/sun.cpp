#include "core/sun.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "core/angles.h"
#include "core/nutation_terms.h"
#include "core/periodic_series.h"
#include "core/vsop87_earth_terms.h"

namespace tavoli::internal {

namespace {

constexpr Real Pi = std::numbers::pi_v<Real>;
constexpr Real TermTolerance = 0.0000001L;  // degrees
// The skipped last longitude (sun.h): the step lands inside the tolerance with room for the
// evaluation's own error.
static_assert(TermSkipBelow * TermStepContraction + 1e-11L < TermTolerance);

Real MillenniaFromJ2000(JD jde) { return (jde - 2451545) / 365250; }

// tau runs from -2.1 to 9.0 over the years -104..11001.
constexpr Real TauLimit = 9.1L;

// 1e-10 units of 1e-8 radian a term: 1e-18 radian, some 1e-16 radian over all of them.
const PowerSeries& LongitudeSeries() {
  static const PowerSeries series(EarthLongitudeSeries, {1e-10L, TauLimit});
  return series;
}

// The radius vector serves the aberration, 20.5 arcseconds over it: 1e-13 AU is 1e-17 radian there.
// 1e-7 units of 1e-8 AU a term keep it within 6e-14 AU.
const PowerSeries& RadiusSeries() {
  static const PowerSeries series(EarthRadiusSeries, {1e-7L, TauLimit});
  return series;
}

// Amplitudes s + st T of the nutation terms.
const CombinationSeries& NutationSeries() {
  static const CombinationSeries series = [] {
    std::array<CombinationSeries::Term, NutationTermCount> terms;
    for (int i = 0; i < NutationTermCount; ++i) {
      const NutationTerm& n = NutationLongitudeTerms[i];
      terms[i] = {{n.l, n.lp, n.f, n.d, n.om}, n.s, n.st};
    }
    // 1e-9 units of 0.0001 arcsecond a term, T within 91 centuries: the sum within 1.1e-11
    // arcsecond, 5e-17 radian.
    return CombinationSeries(terms, {1e-9L, 91});
  }();
  return series;
}

Real RadiusVectorAt(Real tau) { return RadiusSeries().Sum(tau) * 1e-8L; }

// Arcseconds to turns; the sums take away the whole turns.
Real ArcsecondsToTurns(Real arcseconds) { return arcseconds / 1296000; }

// The fundamental arguments of the nutation, t in Julian centuries from J2000.0.
CombinationAngles NutationArguments(Real t) {
  const Real t2 = t * t;
  const Real t3 = t2 * t;
  return {
      ArcsecondsToTurns(485866.733L + 1717915922.633L * t + 31.31L * t2 + 0.064L * t3),     // l
      ArcsecondsToTurns(1287099.804L + 129596581.224L * t - 0.577L * t2 - 0.012L * t3),     // l'
      ArcsecondsToTurns(335778.877L + 1739527263.137L * t - 13.257L * t2 + 0.011L * t3),    // F
      ArcsecondsToTurns(1072261.307L + 1602961601.328L * t - 6.891L * t2 + 0.019L * t3),    // D
      ArcsecondsToTurns(450160.280L - 6962890.539L * t + 7.455L * t2 + 0.008L * t3),        // Omega
  };
}

// The nutation in longitude in arcseconds (the sums are in 0.0001 arcsecond).
Real NutationAt(const CombinationAngles& arguments, Real t) { return NutationSeries().SineSum(arguments, t, 0) * 0.0001L; }

}  // namespace

Real NutationInLongitude(JD jde) {
  const Real t = (jde - 2451545) / 36525;
  return NutationAt(NutationArguments(t), t);
}

Real EarthRadiusVector(JD jde) { return RadiusVectorAt(MillenniaFromJ2000(jde)); }

Real SunLongitude(JD jde) {
  // Both times from one difference, each by its own division, as the term-by-term evaluation has them.
  const Real days = jde - 2451545;
  const Real tau = days / 365250;
  const Real t = days / 36525;
  // The three sums in the order that leaves the least work after the last of them: each one's
  // extended-precision work before and after it overlaps the next one's kernel.
  const CombinationAngles nutationArguments = NutationArguments(t);
  const Real longitude = LongitudeSeries().Sum(tau);
  const Real radius = RadiusVectorAt(tau);
  const Real nutation = NutationAt(nutationArguments, t);
  // The Earth's heliocentric longitude plus half a turn is the Sun's geometric longitude.
  Real lambda = longitude * 1e-8L + Pi;
  // Nutation and aberration are below 1e-3 radian: a rounding of their conversions to radians is
  // far below the longitude's last digit.
  constexpr Real radiansPerArcsecond = Pi / 648000;
  lambda += nutation * radiansPerArcsecond;
  constexpr Real aberration = 20.4898L * radiansPerArcsecond;
  lambda -= aberration / radius;
  Real degrees = RadiansToDegrees(lambda);
  // A hair past 0 counts as a hair past 360, so that the search for the target 360 can stop.
  while (degrees < TermTolerance) degrees += 360;
  return degrees;
}

Real TermTargetLongitude(int term) { return term <= 6 ? 15 * term + 270 : 15 * term - 90; }

JD SolarTermJD(int term, int year, const Progress& stop) { return SolarTermSearch().TermJD(term, year, stop); }

JD SolarTermSearch::TermJD(int term, int year, const Progress& stop) {
  // Targets past 360 are never met; a search that has not settled after far more steps than the
  // years in use ever need has lost its way.
  constexpr int stepLimit = 100;
  if (term < 1 || term > 30) return std::numeric_limits<JD>::quiet_NaN();
  const Real target = TermTargetLongitude(term);
  // Month 0 is December of the year before, 13 to 15 January to March of the year after.
  JD j = DateToJD(year, static_cast<int>(Round(term / 2.0L)), 1);
  if (startLongitude_ < 0 || j != start_) {
    start_ = j;
    startLongitude_ = SunLongitude(j);
  }
  Real lambda = startLongitude_;
  for (int step = 1;; ++step) {
    // About 58 days per radian of longitude; the sine keeps the direction across 0/360.
    const Real offset = target - lambda;
    j += 58 * SineOfTurns(offset * (1.0L / 360));
    // So close that this step provably lands within the tolerance (sun.h): no longitude needed.
    if (std::fabs(offset) < TermSkipBelow) break;
    lambda = SunLongitude(j);
    if (std::fabs(lambda - target) < TermTolerance) break;
    if (stop.ShouldStop() || step == stepLimit) return std::numeric_limits<JD>::quiet_NaN();
  }
  if (stop.ShouldStop()) return std::numeric_limits<JD>::quiet_NaN();
  return j;
}

}  // namespace tavoli::internal
