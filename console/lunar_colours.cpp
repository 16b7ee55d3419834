/*
 * Maps a month's place and leap flag to a colour; places other than OfSelectedYear share the dark
 * pair.
 */
#include "console/lunar_colours.h"

#include "console/console_layer.h"

namespace tavoli {

int LunarMonthColour(LunarYearPlace place, bool leapMonth) {
  if (place != LunarYearPlace::OfSelectedYear) return leapMonth ? colour::Red : colour::Cyan;
  return leapMonth ? colour::LightRed : colour::LightCyan;
}

}  // namespace tavoli
