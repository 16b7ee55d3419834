#include "almanac/big5.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "core/utf8.h"

namespace tavoli {
namespace {

// Length of the UTF-8 sequence led by byte b (1 for a stray byte, so it alone is named).
size_t Utf8Length(unsigned char b) { return static_cast<size_t>(Utf8SequenceLength(b)); }

// Big5 lead bytes 0x81..0xFE take one trail byte.
size_t Big5SequenceLength(unsigned char b) { return b >= 0x81 && b <= 0xFE ? 2 : 1; }

Big5Conversion Convert(std::string_view input, const char* to, const char* from,
                       size_t (*sequenceLength)(unsigned char)) {
  Big5Conversion result;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    result.failedCharacter = std::string(input.substr(0, input.empty() ? 0 : sequenceLength(input[0])));
    return result;
  }
  std::string out(input.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  size_t written = 0;
  bool failed = false;
  while (inLeft > 0) {
    char* outPtr = out.data() + written;
    size_t outLeft = out.size() - written;
    size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    written = out.size() - outLeft;
    if (rc != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    // EILSEQ (no code, or a broken sequence) or EINVAL (a sequence cut off at the end).
    size_t offset = input.size() - inLeft;
    size_t length = std::min(sequenceLength(static_cast<unsigned char>(input[offset])), inLeft);
    result.failedCharacter = std::string(input.substr(offset, length));
    result.failedOffset = offset;
    failed = true;
    break;
  }
  iconv_close(cd);
  if (failed) return result;
  out.resize(written);
  result.ok = true;
  result.text = std::move(out);
  return result;
}

}  // namespace

Big5Conversion EncodeBig5(std::string_view utf8) { return Convert(utf8, "CP950", "UTF-8", Utf8Length); }

std::string NoBig5CodeText(std::string_view character) { return "「" + std::string(character) + "」無法轉為 Big5"; }

Big5Conversion DecodeBig5(std::string_view big5) { return Convert(big5, "UTF-8", "CP950", Big5SequenceLength); }

}  // namespace tavoli
