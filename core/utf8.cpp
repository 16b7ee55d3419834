/*
 * Cuts UTF-8 text into characters by their lead bytes, then measures or decodes the pieces.
 * NextGlyph sets the boundaries: PreviousGlyphStart replays it to test a candidate start, and
 * TextWidth loops over it. No state is kept between calls; the caller's position carries the walk.
 */
#include "core/utf8.h"

namespace tavoli::internal {

int Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// pos must be below utf8.size(), as the lead byte is read unchecked. At least one byte is always
// taken, so a loop over broken text still ends.
std::string_view NextGlyph(std::string_view utf8, std::size_t& pos) {
  const std::size_t start = pos;
  const std::size_t length = static_cast<std::size_t>(Utf8SequenceLength(static_cast<unsigned char>(utf8[start])));
  std::size_t taken = 1;
  while (taken < length && start + taken < utf8.size() &&
         IsContinuationByte(static_cast<unsigned char>(utf8[start + taken]))) {
    ++taken;
  }
  pos = start + taken;
  return utf8.substr(start, taken);
}

std::size_t PreviousGlyphStart(std::string_view utf8, std::size_t end) {
  if (end == 0) return 0;
  // The nearest byte before `end` that opens a sequence reaching `end`; else the last byte alone.
  const std::size_t earliest = end >= 4 ? end - 4 : 0;
  // The return at earliest also keeps the unsigned start from wrapping below 0.
  for (std::size_t start = end - 1;; --start) {
    const auto byte = static_cast<unsigned char>(utf8[start]);
    if (!IsContinuationByte(byte)) {
      std::size_t pos = start;
      NextGlyph(utf8.substr(0, end), pos);
      // For 41 80 with end 2, the walk from 41 stops at 1, so the stray 80 stands alone and 1 is
      // returned.
      return pos == end ? start : end - 1;
    }
    if (start == earliest) return end - 1;
  }
}

int GlyphWidth(std::string_view glyph) {
  return glyph.size() == 1 && static_cast<unsigned char>(glyph[0]) < 0x80 ? 1 : 2;
}

char32_t GlyphCodePoint(std::string_view glyph) {
  auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(glyph[i])); };
  if (glyph.empty()) return U'\uFFFD';
  const std::size_t length = static_cast<std::size_t>(Utf8SequenceLength(static_cast<unsigned char>(glyph[0])));
  // A sequence cut short is refused here, before the switch reads bytes it lacks.
  if (glyph.size() != length) return U'\uFFFD';
  char32_t point = 0;
  switch (length) {
    case 1: return byte(0) < 0x80 ? byte(0) : U'\uFFFD';
    case 2: point = ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F); break;
    case 3: point = ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F); break;
    default:
      point = ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are broken sequences too.
  constexpr char32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  // E0 80 80 decodes to 0, below 0x800, and ED A0 80 to 0xD800; both give U+FFFD.
  if (point < Smallest[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return U'\uFFFD';
  return point;
}

int TextWidth(std::string_view utf8) {
  int width = 0;
  for (std::size_t pos = 0; pos < utf8.size();) width += GlyphWidth(NextGlyph(utf8, pos));
  return width;
}

}  // namespace tavoli::internal
