#pragma once
// The colours of the main window's list of lunar months.
#include "desktop/pure/colour_rules.h"

namespace tavoli {

// Dates and weekdays in lime over the month and day names in aqua, 閏 in red.
ColourRules MainWindowMemoRules();

}  // namespace tavoli
