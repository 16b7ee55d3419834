#pragma once
// How every edit field of the windows is read as a number: never refused as text, only cut.
#include <string_view>

namespace tavoli {

// Leading blanks skipped, an optional "-" or "+", then decimal digits ("$" first: hexadecimal).
// At the first character that is not a digit the digits read so far are returned without the
// sign; an empty text gives 0; a well-formed text gives its signed value. The value saturates at
// the int range instead of overflowing.
int TextToInt(std::string_view text);

}  // namespace tavoli
