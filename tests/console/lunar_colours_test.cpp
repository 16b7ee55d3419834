// The colours of lunar months on the screens.
#include "console/screens/lunar_colours.h"

#include <gtest/gtest.h>

#include "console/terminal/console_layer.h"

namespace tavoli {
namespace {

// Place and leap flag act separately: the flag picks red over cyan and the place picks bright over
// dark, so Previous and Next must give equal colours.
TEST(LunarColours, BrightForTheSelectedLunarYearDarkAroundItRedForALeapMonth) {
  struct Case {
    LunarYearPlace place;
    bool leap;
    int colour;
  };
  for (const Case& c : {Case{LunarYearPlace::OfSelectedYear, false, colour::LightCyan},
                        Case{LunarYearPlace::OfSelectedYear, true, colour::LightRed},
                        Case{LunarYearPlace::Previous, false, colour::Cyan}, Case{LunarYearPlace::Previous, true, colour::Red},
                        Case{LunarYearPlace::Next, false, colour::Cyan}, Case{LunarYearPlace::Next, true, colour::Red}}) {
    // All six cases fail at this one statement, so the message prints place and flag to tell them
    // apart.
    EXPECT_EQ(LunarMonthColour(c.place, c.leap), c.colour) << static_cast<int>(c.place) << " " << c.leap;
  }
}

}  // namespace
}  // namespace tavoli
