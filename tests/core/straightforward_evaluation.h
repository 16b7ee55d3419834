#pragma once
// The series evaluated term by term with the extended-precision library sine and cosine, powers by
// Power, exactly in the order of the published steps. The core's own evaluation must agree with it.
#include "core/julian_day.h"

namespace tavoli::straightforward {

Real NutationInLongitude(JD jde);
Real EarthRadiusVector(JD jde);
Real SunLongitude(JD jde);

struct TermSearch {
  JD jde;
  int steps;
};
TermSearch SolarTermJD(int term, int year);

JD MoonPhaseJD(int lunation, int phase);

}  // namespace tavoli::straightforward
