#pragma once
// The Sun's apparent longitude from the abridged VSOP87 Earth series and the solar terms.
#include "core/julian_day.h"
#include "core/progress.h"

namespace tavoli {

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

}  // namespace tavoli
