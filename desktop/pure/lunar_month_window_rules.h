#pragma once
// The colours of the lunar month calendar.
#include "desktop/pure/colour_rules.h"

namespace tavoli {

ColourRules LunarMonthWindowRules();

}  // namespace tavoli
