#pragma once
// The whole-year output of menu "P": the year in one of three time systems, then its twelve
// Gregorian month calendars, written to a file or onto the screen.
#include <string>

#include "almanac/year_almanac.h"
#include "console/terminal/console_layer.h"

namespace tavoli {

enum class TimeSystem {
  HongKong,    // "H": calendar form in Hong Kong time (UT + 8)
  JulianDays,  // "J": dynamical time as Julian Days, for reading by programs
  Dynamical,   // "D": calendar form in dynamical time
};

// The body in the chosen time system followed by the twelve month calendars.
void WriteWholeYear(TextWriter& output, const YearAlmanac& almanac, TimeSystem system, bool showSexagenaryDays);

// Menu "P": asks for the time system, the sexagenary days and the file.
void ShowWholeYearOutput(ConsoleLayer& console, const YearAlmanac& almanac);

// A real in the 23 characters of the J body: a blank or "-", one digit, ".", 14 digits, "E", the
// exponent's sign and four digits (" 2.45081450000000E+0006").
std::string ScientificReal(long double value);

}  // namespace tavoli
