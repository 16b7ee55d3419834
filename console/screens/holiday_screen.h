#pragma once
// The holiday screen of menu "H" (offered for the years with a holiday list, HasHolidayList): the
// public holidays on the left, the festivals on the right.
#include "almanac/year_almanac.h"
#include "console/terminal/console_layer.h"

namespace tavoli {

void ShowHolidayScreen(ConsoleLayer& console, const YearAlmanac& almanac);

}  // namespace tavoli
