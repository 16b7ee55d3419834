#pragma once
// Typed numbers: every prompt of Tavolid reads its number this way and then tests its range.
#include <cstdint>
#include <string_view>

namespace tavoli {

// Leading blanks, an optional "+" or "-", then decimal digits or "$" and hexadecimal digits up
// to the end of the text. Anything else, and any number outside -32768..32767, reads as 0.
std::int16_t ParseInteger(std::string_view text);

}  // namespace tavoli
