#pragma once
// The colours of the list of holidays and festivals.
#include "desktop/pure/colour_rules.h"

namespace tavoli {

TDrawRules HolidayWindowRules();

}  // namespace tavoli
