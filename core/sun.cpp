#include "core/sun.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "core/angles.h"
#include "core/nutation_terms.h"
#include "core/periodic_series.h"
#include "core/vsop87_earth_terms.h"

namespace tavoli {

namespace {

constexpr Real Pi = std::numbers::pi_v<Real>;
constexpr Real TermTolerance = 0.0000001L;  // degrees

Real MillenniaFromJ2000(JD jde) { return (jde - 2451545) / 365250; }

// S0 + S1 tau + S2 tau^2 + ... over the series S0, S1, ...
template <std::size_t N>
Real PowerSeries(const std::array<std::span<const CosineTerm>, N>& series, Real tau) {
  Real sum = 0;
  Real power = 1;
  for (const std::span<const CosineTerm>& s : series) {
    sum += SumCosineSeries(s, tau) * power;
    power *= tau;
  }
  return sum;
}

Real RadiusVectorAt(Real tau) { return PowerSeries(EarthRadiusSeries, tau) * 1e-8L; }

// Arcseconds to degrees keeping the sign: Frac of the fraction of a turn.
Real ArcsecondsToReducedDegrees(Real arcseconds) { return Frac(arcseconds / 1296000) * 360; }

}  // namespace

Real NutationInLongitude(JD jde) {
  const Real t = (jde - 2451545) / 36525;
  const Real t2 = t * t;
  const Real t3 = t2 * t;
  const Real l = ArcsecondsToReducedDegrees(485866.733L + 1717915922.633L * t + 31.31L * t2 + 0.064L * t3);
  const Real lp = ArcsecondsToReducedDegrees(1287099.804L + 129596581.224L * t - 0.577L * t2 - 0.012L * t3);
  const Real f = ArcsecondsToReducedDegrees(335778.877L + 1739527263.137L * t - 13.257L * t2 + 0.011L * t3);
  const Real d = ArcsecondsToReducedDegrees(1072261.307L + 1602961601.328L * t - 6.891L * t2 + 0.019L * t3);
  const Real om = ArcsecondsToReducedDegrees(450160.280L - 6962890.539L * t + 7.455L * t2 + 0.008L * t3);

  // The whole series is below 20 arcseconds, so double precision holds its terms to far better
  // than 1e-12 arcsecond; each argument is formed from the reduced fundamental arguments.
  constexpr double radiansPerDegree = std::numbers::pi / 180;
  const double lr = static_cast<double>(l) * radiansPerDegree;
  const double lpr = static_cast<double>(lp) * radiansPerDegree;
  const double fr = static_cast<double>(f) * radiansPerDegree;
  const double dr = static_cast<double>(d) * radiansPerDegree;
  const double omr = static_cast<double>(om) * radiansPerDegree;
  const double td = static_cast<double>(t);
  const NutationColumns& c = NutationLongitudeColumns;
  double amplitudes[NutationTermCount];
  double radians[NutationTermCount];
  for (int i = 0; i < NutationTermCount; ++i) {
    amplitudes[i] = (c.s[i] + c.st[i] * td) * 0.0001;
    radians[i] = c.l[i] * lr + c.lp[i] * lpr + c.f[i] * fr + c.d[i] * dr + c.om[i] * omr;
  }
  return SumOfSines(amplitudes, radians, NutationTermCount);
}

Real EarthRadiusVector(JD jde) { return RadiusVectorAt(MillenniaFromJ2000(jde)); }

Real SunLongitude(JD jde) {
  const Real tau = MillenniaFromJ2000(jde);
  // The Earth's heliocentric longitude plus half a turn is the Sun's geometric longitude.
  Real lambda = PowerSeries(EarthLongitudeSeries, tau) * 1e-8L + Pi;
  lambda += DegreesToRadians(NutationInLongitude(jde) / 3600);
  lambda -= DegreesToRadians(20.4898L / 3600) / RadiusVectorAt(tau);
  Real degrees = RadiansToDegrees(lambda);
  // A hair past 0 counts as a hair past 360, so that the search for the target 360 can stop.
  while (degrees < TermTolerance) degrees += 360;
  return degrees;
}

Real TermTargetLongitude(int term) { return term <= 6 ? 15 * term + 270 : 15 * term - 90; }

JD SolarTermJD(int term, int year, StopCheck stop) {
  // Targets past 360 are never met; a search that has not settled after far more steps than the
  // years in use ever need has lost its way.
  constexpr int stepLimit = 100;
  if (term < 1 || term > 30) return std::numeric_limits<JD>::quiet_NaN();
  const Real target = TermTargetLongitude(term);
  // Month 0 is December of the year before, 13 to 15 January to March of the year after.
  JD j = DateToJD(year, static_cast<int>(Round(term / 2.0L)), 1);
  Real lambda = SunLongitude(j);
  for (int step = 1;; ++step) {
    // About 58 days per radian of longitude; the sine keeps the direction across 0/360.
    j += 58 * SinDeg(target - lambda);
    lambda = SunLongitude(j);
    if (std::fabs(lambda - target) < TermTolerance) break;
    if (stop() || step == stepLimit) return std::numeric_limits<JD>::quiet_NaN();
  }
  if (stop()) return std::numeric_limits<JD>::quiet_NaN();
  return j;
}

}  // namespace tavoli
