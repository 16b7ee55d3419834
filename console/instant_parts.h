#pragma once
// An instant (a JD in Hong Kong time or in dynamical time) as the console shows it: its civil
// day, the date of that day and the time of day, minutes and seconds cut, never rounded.
#include "core/julian_day.h"

namespace tavoli {

struct InstantParts {
  JD day = 0;  // 0 h of the civil day
  CalendarDate date;
  int hour = 0;
  int minute = 0;
  int second = 0;  // whole seconds
};

InstantParts SplitInstant(JD instant);

}  // namespace tavoli
