/*
 * Turns %XX escapes into bytes inside the caller's own buffer, then judges the decoded text.
 * Decoding reports no failure: a broken escape or a NUL becomes a byte that valid UTF-8 cannot
 * hold, and the text check refuses it later. Both checks belong after decoding, since an escaped
 * dot or control character still looks like plain ASCII before it.
 */
#include "server/percent_decoding.h"

namespace tavoli::server {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The length of the UTF-8 sequence starting at text[i], or 0 when it is not one.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  // Tested before the later bytes are read, so a sequence cut off by the end of the text is
  // refused without reading past it.
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

std::size_t DecodePercentInPlace(char* text, std::size_t length) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < length; ++i) {
    char c = text[i];
    if (c == '%') {
      // "%41" gives 4 and 1, so 4 * 16 + 1 = 65, 'A'. In a cut-off "%4" only the '%' is replaced;
      // the '4' is then copied as it stands.
      const int high = i + 1 < length ? HexValue(text[i + 1]) : -1;
      const int low = i + 2 < length ? HexValue(text[i + 2]) : -1;
      if (high < 0 || low < 0) {
        c = RejectedByte;
      } else {
        c = static_cast<char>(high * 16 + low);
        i += 2;
      }
    }
    // `out` never passes `i`, so writing cannot overwrite input still to be read.
    text[out++] = c == '\0' ? RejectedByte : c;
  }
  return out;
}

bool IsCleanText(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return false;
    const std::size_t length = SequenceLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

bool HasDotSegment(std::string_view path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view segment = path.substr(start, end - start);
    // Whole segments are compared: "/a/.." is caught, "/a/..b" is not.
    if (segment == "." || segment == "..") return true;
    start = end + 1;
  }
  return false;
}

}  // namespace tavoli::server
