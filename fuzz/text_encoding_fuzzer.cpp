// The UTF-8 walk of the screens and the Big5 conversions of the outputs. The walk cuts any bytes
// into characters that join up to the input again; a code point is only given for a valid
// character. Big5: what encodes decodes again to a text that encodes the same, what decodes
// encodes and decodes back, and a failure names the bytes at its offset, all before which convert.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "almanac/big5.h"
#include "core/utf8.h"
#include "fuzz_check.h"

namespace {

using tavoli::Big5Conversion;
using tavoli::fuzz::Check;
using tavoli::fuzz::Hex;

// Picks the shortest form for the size of the point, so a code point handed out for an overlong
// sequence would show up as a mismatch. U+4E2D, for instance, falls in the three-byte range and
// gives E4 B8 AD.
std::string Utf8Of(char32_t point) {
  std::string text;
  if (point < 0x80) {
    text += static_cast<char>(point);
  } else if (point < 0x800) {
    text += static_cast<char>(0xC0 | (point >> 6));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    text += static_cast<char>(0xE0 | (point >> 12));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (point >> 18));
    text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  }
  return text;
}

void CheckGlyphWalk(std::string_view bytes) {
  std::string joined;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // NextGlyph moves pos itself, so the old position is kept to measure the step; nothing else in
    // the loop brings it to its end.
    const std::size_t before = pos;
    const std::string_view glyph = tavoli::NextGlyph(bytes, pos);
    // pos > before comes first, as the unsigned difference would wrap if the walk went backwards.
    Check(pos > before && pos - before <= 4 && glyph.size() == pos - before, "each character moves on by 1 to 4 bytes");
    const int width = tavoli::GlyphWidth(glyph);
    // Without the cast a byte such as 0xE4 would be negative where char is signed and pass for
    // ASCII. A stray single byte from 0x80 up has to take two cells.
    Check(width == (glyph.size() == 1 && static_cast<unsigned char>(glyph[0]) < 0x80 ? 1 : 2),
          "ASCII takes one cell, anything else two");
    const char32_t point = tavoli::GlyphCodePoint(glyph);
    // U+FFFD stands for "no code point" here, so such glyphs are held only to the step, the width
    // and the joining.
    if (point != U'\uFFFD') {
      Check(Utf8Of(point) == glyph, "a code point is given only for the valid form of a character", Hex(std::string(glyph)));
    }
    joined += glyph;
  }
  Check(joined == bytes, "the characters join up to the input");
}

void CheckFailure(const Big5Conversion& result, std::string_view input, Big5Conversion (*convert)(std::string_view)) {
  const tavoli::Big5Failure& failure = result.failure();
  Check(failure.offset < input.size(), "a failure lies inside the input");
  Check(!failure.character.empty() && input.substr(failure.offset, failure.character.size()) == failure.character,
        "a failure names the bytes at its offset", Hex(std::string(input)));
  Check(convert(input.substr(0, failure.offset)).ok(), "everything before a failure converts", Hex(std::string(input)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckGlyphWalk(input);

  const Big5Conversion encoded = tavoli::EncodeBig5(input);
  if (encoded) {
    const Big5Conversion decoded = tavoli::DecodeBig5(*encoded);
    Check(decoded.ok(), "what encodes decodes", Hex(std::string(input)));
    const Big5Conversion again = tavoli::EncodeBig5(*decoded);
    Check(again && *again == *encoded, "a decoded text encodes as before", Hex(std::string(input)));
  } else {
    CheckFailure(encoded, input, tavoli::EncodeBig5);
  }

  const Big5Conversion decoded = tavoli::DecodeBig5(input);
  if (decoded) {
    const Big5Conversion encodedBack = tavoli::EncodeBig5(*decoded);
    Check(encodedBack.ok(), "what decodes encodes", Hex(std::string(input)));
    const Big5Conversion decodedAgain = tavoli::DecodeBig5(*encodedBack);
    Check(decodedAgain && *decodedAgain == *decoded, "an encoded text decodes as before", Hex(std::string(input)));
  } else {
    CheckFailure(decoded, input, tavoli::DecodeBig5);
  }
  return 0;
}
