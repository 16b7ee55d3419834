#pragma once
// The Sun's apparent longitude from the abridged VSOP87 Earth series and the solar terms.
#include "core/julian_day.h"
#include "core/progress.h"

namespace tavoli::internal {

// jde: instant in TD. Returns the nutation in longitude in arcseconds (IAU 1980, 106 terms).
Real NutationInLongitude(JD jde);
// jde: instant in TD. Returns the Earth-Sun distance in AU.
Real EarthRadiusVector(JD jde);
// jde: instant in TD. Returns the apparent geocentric longitude in degrees, 0.0000001 <= λ < 360.0000001.
Real SunLongitude(JD jde);
// term: TermNumber 1..30 (25..30 are the next year's). Returns the target longitude in degrees (15..360).
Real TermTargetLongitude(int term);
// term 1..30, year: Gregorian year. Returns the JDE at which SunLongitude meets the target within
// 0.0000001 degree. When stop.ShouldStop() answers true the search ends at once and NaN comes
// back; a term outside 1..30, or a search still unsettled after 100 steps, also gives NaN.
JD SolarTermJD(int term, int year, const Progress& stop = {});

// Term searches that keep the longitude of their last starting day. The searches of neighbouring
// terms start on the same first of a month (terms 3 to 5 on 1 February, a year's 冬至 and the next
// year's 小寒 on 1 December), so that a compilation asking in term order computes each starting
// longitude once. Every result is exactly SolarTermJD's.
class SolarTermSearch {
 public:
  JD TermJD(int term, int year, const Progress& stop = {});

 private:
  JD start_ = 0;
  Real startLongitude_ = -1;  // none yet
};

// The last SunLongitude of a term search is left out when the step before it provably lands within
// the tolerance. A step from longitude l toward the target c moves by 58 sin(c - l) days; with m
// the Sun's motion in radians per day somewhere on the way, the new distance to the target (in
// radians) is (c - l)(1 - 58 m) + 58 m ((c - l) - sin(c - l)). At every term instant of the years
// -105..11001 the motion keeps |1 - 58 m| below TermStepContraction (tested; it reaches 0.0367),
// and it changes by far less than that within the 3e-6 day that the last step spans. Hence from
// |c - l| below TermSkipBelow the step lands within 0.038 * 2.5e-6 = 9.5e-8 degree of the target,
// plus a cubic part below 1e-20 and the evaluation's own error below 1e-11: inside 0.0000001
// degree, so its longitude is not computed. Step counts and stop checks stay as they were.
inline constexpr Real TermStepContraction = 0.038L;
inline constexpr Real TermSkipBelow = 2.5e-6L;  // degrees

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
