#pragma once
// Colours written as text in the colouring rules: one of the sixteen names, or a hexadecimal
// number whose bytes are red, green and blue from the highest to the lowest ("#FF8000", "$FF").
#include <string_view>

#include "desktop/pure/colour_rules.h"

namespace tavoli {

// The text is trimmed, upper-cased and cut to 10 characters; anything that is neither a name nor
// a hexadecimal number of at most 32 bits gives white.
RgbColour ColourNameParser(std::string_view text);

// The text without the bytes up to blank (control characters too) at both ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace tavoli
