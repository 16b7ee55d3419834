#pragma once
// The term and phase tables of menu "8" and "9", in Hong Kong time and, after "E" on a Hong Kong
// time table, in dynamical time.
#include "almanac/year_almanac.h"
#include "console/terminal/console_layer.h"

namespace tavoli {

void ShowTermTableHKT(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowTermTableTD(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowPhaseTableHKT(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowPhaseTableTD(ConsoleLayer& console, const YearAlmanac& almanac);

}  // namespace tavoli
