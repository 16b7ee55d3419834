#pragma once
// The month screens of menu "6" and "7" and the grids they write to a file or the printer
// without colours.
#include "almanac/year_almanac.h"
#include "console/terminal/console_layer.h"

namespace tavoli {

// Each may use the whole screen and returns when the user leaves it.
void ShowGregorianMonth(ConsoleLayer& console, const YearAlmanac& almanac);
void ShowLunarMonth(ConsoleLayer& console, const YearAlmanac& almanac);

// Gregorian month 1..12 of selectedYear: an empty line, the title, the week grid and one more
// empty line. Also the month calendars of the whole-year output.
void WriteGregorianMonth(TextWriter& output, const YearAlmanac& almanac, int month, bool showSexagenaryDays);
// Lunar month `code` (1..12, 101..112) of the lunar year that begins in selectedYear: an empty
// line, the title, an empty line and the week grid.
void WriteLunarMonth(TextWriter& output, const YearAlmanac& almanac, int code, bool showSexagenaryDays);

}  // namespace tavoli
