#pragma once
// The colours of what a calendar shows, by role, as the windows paint them on their black
// ground; the web pages of `tavoli serve` take them from here too. `print` is the darker colour
// of the same sixteen for a white page.
#include "desktop/pure/rgb_colours.h"

namespace tavoli::role_colours {

struct RoleColour {
  RgbColour screen;
  RgbColour print;
};

inline constexpr RoleColour Term{rgb::Fuchsia, rgb::Purple};     // the solar terms
inline constexpr RoleColour Holiday{rgb::Aqua, rgb::Teal};       // the Chinese holidays
inline constexpr RoleColour Sunday{rgb::Lime, rgb::Green};       // Sundays and the Western holidays
inline constexpr RoleColour Leap{rgb::Red, rgb::Maroon};         // 閏, the leap months
inline constexpr RoleColour Heading{rgb::Yellow, rgb::Olive};    // the month's title
inline constexpr RgbColour Ground = rgb::Black;
inline constexpr RgbColour Text = rgb::White;

}  // namespace tavoli::role_colours
