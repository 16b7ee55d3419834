#pragma once
// Walking a UTF-8 text one character at a time, with the character's screen width
// (its Big5 byte count: ASCII 1, anything else 2).
#include <cstddef>
#include <string_view>

namespace tavoli {

// The character starting at pos (a lone or broken byte counts as one character); pos moves past it.
std::string_view NextGlyph(std::string_view utf8, std::size_t& pos);
inline int GlyphWidth(std::string_view glyph) {
  return glyph.size() == 1 && static_cast<unsigned char>(glyph[0]) < 0x80 ? 1 : 2;
}
// Code point of one glyph from NextGlyph; U+FFFD for a broken sequence.
char32_t GlyphCodePoint(std::string_view glyph);
// Bytes of the UTF-8 sequence a lead byte opens (1 for ASCII and for stray bytes).
int SequenceLength(unsigned char lead);

}  // namespace tavoli
