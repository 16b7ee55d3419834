/*
 * Cuts UTF-8 text into characters and decodes them. The length promised by the lead byte limits
 * how far NextGlyph reads, and GlyphCodePoint compares it with the bytes actually taken to spot a
 * broken sequence.
 */
#include "console/utf8_glyphs.h"

namespace tavoli {

int SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// pos must be below utf8.size(), as the lead byte is read without a check.
std::string_view NextGlyph(std::string_view utf8, std::size_t& pos) {
  std::size_t start = pos;
  std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[pos]));
  std::size_t taken = 1;
  // Stops at the first byte that is no continuation: E4 B8 41 yields the broken glyph E4 B8, and
  // 41 starts the next one.
  while (taken < length && start + taken < utf8.size() &&
         (static_cast<unsigned char>(utf8[start + taken]) & 0xC0) == 0x80) {
    ++taken;
  }
  pos = start + taken;
  return utf8.substr(start, taken);
}

char32_t GlyphCodePoint(std::string_view glyph) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(glyph[i]); };
  std::size_t length = SequenceLength(byte(0));
  if (glyph.size() != length) return U'\uFFFD';
  char32_t point = 0;
  switch (length) {
    case 1: return byte(0) < 0x80 ? byte(0) : U'\uFFFD';
    case 2: point = ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F); break;
    case 3: point = ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F); break;
    default:
      point = ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
              (byte(3) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are broken sequences too.
  constexpr char32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  // C0 80 decodes to 0, below the 0x80 minimum for two bytes, so it is refused.
  if (point < Smallest[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return U'\uFFFD';
  return point;
}

}  // namespace tavoli
