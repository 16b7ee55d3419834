/*
 * Picks a lunar month's colour: red for a leap month, cyan otherwise, in the light shade only for
 * OfSelectedYear.
 */
#include "console/screens/lunar_colours.h"

#include "console/terminal/console_layer.h"

namespace tavoli {

int LunarMonthColour(LunarYearPlace place, bool leapMonth) {
  if (place != LunarYearPlace::OfSelectedYear) return leapMonth ? colour::Red : colour::Cyan;
  return leapMonth ? colour::LightRed : colour::LightCyan;
}

}  // namespace tavoli
