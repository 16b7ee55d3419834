#pragma once
// The colours of the list of holidays and festivals.
#include "desktop/pure/colour_rules.h"

namespace tavoli {

ColourRules HolidayWindowRules();

}  // namespace tavoli
