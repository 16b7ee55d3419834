#pragma once
// The year screen: the lunar months of the compiled year in a box, the year's summary and the menu.
#include "almanac/year_almanac.h"
#include "console/terminal/console_layer.h"

namespace tavoli {

// Draws the whole year screen and leaves the cursor after the menu prompt, colour light grey.
void DrawYearScreen(ConsoleLayer& console, const YearAlmanac& almanac);

}  // namespace tavoli
