/*
 * Reads a colour from text in two attempts: first against the table of names, then as a
 * hexadecimal number brought to the form of "$" and its digits. Trimming, cutting and upper-casing
 * come before both, so the name comparison and HexDigit need to know capitals only.
 */
#include "desktop/pure/colour_name_parser.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "desktop/pure/rgb_colours.h"

namespace tavoli {
namespace {

// "#$" with eight digits fills the ten exactly.
constexpr size_t MaxColourTextCharacters = 10;

constexpr std::array<std::pair<std::string_view, RgbColour>, 16> ColourNames{{
    {"BLACK", rgb::Black},   {"MAROON", rgb::Maroon}, {"GREEN", rgb::Green}, {"OLIVE", rgb::Olive},
    {"NAVY", rgb::Navy},     {"PURPLE", rgb::Purple}, {"TEAL", rgb::Teal},   {"GRAY", rgb::Gray},
    {"SILVER", rgb::Silver}, {"RED", rgb::Red},       {"LIME", rgb::Lime},   {"YELLOW", rgb::Yellow},
    {"BLUE", rgb::Blue},     {"FUCHSIA", rgb::Fuchsia}, {"AQUA", rgb::Aqua}, {"WHITE", rgb::White},
}};

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first count characters of a UTF-8 text (a stray byte counts as one character).
std::string_view FirstCharacters(std::string_view text, size_t count) {
  size_t end = 0;
  for (size_t seen = 0; end < text.size() && seen < count; ++seen) {
    // Taking the first byte unconditionally ensures progress; the continuation bytes that follow
    // go with it, so the cut never splits a character.
    ++end;
    while (end < text.size() && IsUtf8Continuation(text[end])) ++end;
  }
  return text.substr(0, end);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Without the casts, UTF-8 bytes from 0x80 up would be negative where char is signed and would be
// trimmed as blanks. The result points into the caller's text.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

RgbColour ColourNameParser(std::string_view text) {
  std::string upper(FirstCharacters(TrimBlanks(text), MaxColourTextCharacters));
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  for (const auto& [name, colour] : ColourNames) {
    if (upper == name) return colour;
  }
  if (size_t hash = upper.find('#'); hash != std::string::npos) upper.erase(hash, 1);
  if (upper.find('$') == std::string::npos) upper.insert(0, "$");
  // "$" and one to eight hexadecimal digits; anything else is not a number.
  if (upper.size() < 2 || upper.size() > 9 || upper[0] != '$') return rgb::White;
  uint32_t value = 0;
  for (size_t i = 1; i < upper.size(); ++i) {
    const int digit = HexDigit(upper[i]);
    if (digit < 0) return rgb::White;
    value = value << 4 | static_cast<uint32_t>(digit);
  }
  // "#FF8000" gives 255, 128, 0 and "$FF" gives 0, 0, 255. With eight digits the top byte is
  // dropped.
  return RgbColour{static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                   static_cast<uint8_t>(value)};
}

}  // namespace tavoli
