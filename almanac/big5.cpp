#include "almanac/big5.h"

#include <algorithm>

#include "core/utf8.h"
#include "system/charset_conversion.h"

namespace tavoli::internal {
namespace {

// Length of the UTF-8 sequence led by byte b (1 for a stray byte, so it alone is named).
size_t Utf8Length(unsigned char b) { return static_cast<size_t>(Utf8SequenceLength(b)); }

// Big5 lead bytes 0x81..0xFE take one trail byte.
size_t Big5SequenceLength(unsigned char b) { return b >= 0x81 && b <= 0xFE ? 2 : 1; }

Big5Conversion Convert(std::string_view input, const char* to, const char* from,
                       size_t (*sequenceLength)(unsigned char)) {
  ConvertedText converted = ConvertCharset(input, to, from);
  if (!converted.whole()) {
    // EILSEQ (no code, or a broken sequence) or EINVAL (a sequence cut off at the end); a set
    // unknown here stops at the first character.
    const size_t offset = converted.consumed;
    const size_t left = input.size() - offset;
    const size_t length = left > 0 ? std::min(sequenceLength(static_cast<unsigned char>(input[offset])), left) : 0;
    return Big5Failure{std::string(input.substr(offset, length)), offset};
  }
  return std::move(converted.text);
}

}  // namespace

Big5Conversion EncodeBig5(std::string_view utf8) { return Convert(utf8, "CP950", "UTF-8", Utf8Length); }

std::string NoBig5CodeText(std::string_view character) { return "「" + std::string(character) + "」無法轉為 Big5"; }

Big5Conversion DecodeBig5(std::string_view big5) { return Convert(big5, "UTF-8", "CP950", Big5SequenceLength); }

}  // namespace tavoli::internal
