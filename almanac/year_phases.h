#pragma once
// The moon phases of the compiled Gregorian year as one list, in time order, as the iCalendar
// file and the library's year give them.
#include <vector>

#include "almanac/year_almanac.h"

namespace tavoli {

struct PhaseOfYear {
  JD hkt = 0;
  JD td = 0;
  int kind = 0;  // PhaseKind: 0 朔 .. 3 下弦
  int lunation = 0;
};

// The phases whose Hong Kong day lies in the selected year.
std::vector<PhaseOfYear> PhasesOfYear(const YearAlmanac& almanac);

}  // namespace tavoli
