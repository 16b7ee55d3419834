#pragma once
// Today's date as the windows read it: today in Hong Kong (almanac/today.h), behind one seam so
// that a test can fix "today".
#include <optional>

#include "core/julian_day.h"

namespace tavoli {

CalendarDate SystemDate();
// From now on SystemDate answers `date`; nullopt hands it back to the clock. For tests.
void FixSystemDate(std::optional<CalendarDate> date);

}  // namespace tavoli
