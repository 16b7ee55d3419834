#pragma once
// The five conversion screens of the menu keys "1" to "5". Each may use the whole screen and
// returns when the user leaves it; none changes the compiled year.
#include "almanac/year_almanac.h"
#include "console/terminal/console_layer.h"

namespace tavoli {

void ShowLunarToSolar(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowSolarToLunar(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowSexagenaryDayToDates(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowSexagenaryYearToYears(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowYearToSexagenaryYear(ConsoleLayer& console, const YearAlmanac& almanac);

}  // namespace tavoli
