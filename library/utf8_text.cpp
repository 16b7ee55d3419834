/*
 * Validates and cleans UTF-8 with one shared decoder, which reports the length of the character at
 * a position, or 0 if none is well formed there. Validation stops at the first 0, while cleaning
 * replaces that byte and goes on.
 */
#include "library/utf8_text.h"

namespace tavoli {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed sequence at `at` (RFC 3629: no overlong forms, surrogates or code
// points beyond U+10FFFF), 0 when there is none; its code point in `point`.
std::size_t SequenceAt(std::string_view text, std::size_t at, char32_t& point) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  // The smallest code point that needs this length; a lower result is overlong, as E0 80 80 would
  // be.
  char32_t least = 0;
  if (lead < 0x80) {
    point = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, point = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, point = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, point = lead & 0x07, least = 0x10000;
  } else {
    // Continuation bytes, C0 and C1, which could open only overlong forms, and F5 upwards, beyond
    // U+10FFFF.
    return 0;
  }
  // Keeps the loop below from reading past the end of a text cut off inside a character.
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char byte = static_cast<unsigned char>(text[at + k]);
    if (!IsContinuation(byte)) return 0;
    // Each byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    point = (point << 6) | (byte & 0x3F);
  }
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  char32_t point = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = SequenceAt(text, i, point);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string WithoutControls(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  char32_t point = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = SequenceAt(utf8, i, point);
    if (length == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD for a byte that opens no character
      // Only one byte is passed over, so a valid character right after it is kept.
      ++i;
      continue;
    }
    if (point == '\r') {
      out += '\n';
      // Steps over the LF of a CR LF pair, which would otherwise give a second line break.
      if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    } else if (point == '\t') {
      out += ' ';
    } else if (point == '\n' || !(point < 0x20 || (point >= 0x7F && point <= 0x9F))) {
      out.append(utf8.substr(i, length));
    }
    i += length;
  }
  return out;
}

}  // namespace tavoli
