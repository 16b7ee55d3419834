#pragma once
// The screens the year screen's menu opens. Each may use the whole screen and returns when the
// user leaves it; none changes the compiled year. SelectedYear is almanac.SelectedYear.
#include "almanac/year_almanac.h"
#include "console/console_layer.h"

namespace tavoli {

// Menu "1" to "5".
void ShowLunarToSolar(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowSolarToLunar(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowGanzhiDayToDates(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowGanzhiYearToYears(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowYearToGanzhiYear(ConsoleLayer& console, const YearAlmanac& almanac);

// Menu "6" and "7".
void ShowGregorianMonth(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowLunarMonth(ConsoleLayer& console, const YearAlmanac& almanac);
// Menu "8" and "9"; "E" on a Hong Kong time table opens the dynamical-time one.
void ShowTermTableHKT(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowTermTableTD(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowPhaseTableHKT(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowPhaseTableTD(ConsoleLayer& console, const YearAlmanac& almanac);
// Menu "H" (offered from 1843 on).
void ShowHolidayScreen(ConsoleLayer& console, const YearAlmanac& almanac);
// Menu "P": the whole year written to a file.
void ShowWholeYearOutput(ConsoleLayer& console, const YearAlmanac& almanac);

}  // namespace tavoli
