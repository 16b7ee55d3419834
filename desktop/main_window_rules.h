#pragma once
// The colouring rules of the main window's month list: dates, slashes and weekday names in lime
// over the lunar month and day names in aqua, and 閏 in red.
#include "desktop/pure/colour_rules.h"

namespace tavoli {

TDrawRules MainWindowColorRules();

}  // namespace tavoli
