#pragma once
// The sixteen named colours as plain values, for the colouring rules, which know no Qt.
#include "desktop/pure/colour_rules.h"

namespace tavoli::rgb {

inline constexpr RgbColour Black{0, 0, 0};
inline constexpr RgbColour Maroon{128, 0, 0};
inline constexpr RgbColour Green{0, 128, 0};
inline constexpr RgbColour Olive{128, 128, 0};
inline constexpr RgbColour Navy{0, 0, 128};
inline constexpr RgbColour Purple{128, 0, 128};
inline constexpr RgbColour Teal{0, 128, 128};
inline constexpr RgbColour Gray{128, 128, 128};
inline constexpr RgbColour Silver{192, 192, 192};
inline constexpr RgbColour Red{255, 0, 0};
inline constexpr RgbColour Lime{0, 255, 0};
inline constexpr RgbColour Yellow{255, 255, 0};
inline constexpr RgbColour Blue{0, 0, 255};
inline constexpr RgbColour Fuchsia{255, 0, 255};
inline constexpr RgbColour Aqua{0, 255, 255};
inline constexpr RgbColour White{255, 255, 255};

}  // namespace tavoli::rgb
