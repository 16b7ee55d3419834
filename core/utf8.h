#pragma once
// Walking UTF-8 text one character at a time. One rule for lead bytes serves every walker of the
// program: C2..DF open two bytes, E0..EF three, F0..F4 four; any other byte (ASCII, a stray
// continuation byte, C0, C1, F5..FF) stands alone. A character's width is its Big5 byte count:
// ASCII 1, anything else 2.
#include <cstddef>
#include <string_view>

namespace tavoli::internal {

// Bytes of the sequence that `lead` opens (1 for ASCII and for a byte that opens none).
int Utf8SequenceLength(unsigned char lead);
constexpr bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character starting at pos: the lead byte and as many of its continuation bytes as follow
// (a broken sequence ends at the first byte that is not one). pos moves past it.
std::string_view NextGlyph(std::string_view utf8, std::size_t& pos);
// Where the character that ends at `end` (exclusive) starts; 0 for end 0.
std::size_t PreviousGlyphStart(std::string_view utf8, std::size_t end);
// Cells of one character: 1 for ASCII, 2 for anything else.
int GlyphWidth(std::string_view glyph);
// Code point of one character from NextGlyph; U+FFFD for a broken sequence.
char32_t GlyphCodePoint(std::string_view glyph);
// Big5 byte count of a text: the widths of its characters.
int TextWidth(std::string_view utf8);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
