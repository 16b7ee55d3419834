#pragma once
// The colours of the Gregorian month calendar.
#include "desktop/pure/colour_rules.h"

namespace tavoli {

ColourRules GregorianMonthWindowRules();

}  // namespace tavoli
