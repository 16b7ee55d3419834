#pragma once
// The colours of lunar months and dates on every screen: bright for the lunar year that begins in
// selectedYear, dark for the lunar years around it, red shades for a leap month.
#include "almanac/lunar_year.h"

namespace tavoli {

int LunarMonthColour(LunarYearPlace place, bool leapMonth);

}  // namespace tavoli
