/*
 * Converts text between charsets through iconv, holding the converter as an opaque handle that is
 * null when it could not be opened. Convert resets it, feeds the input, then makes a closing call,
 * enlarging the output as needed. On an error it returns what was converted so far with the errno
 * value and the count of bytes consumed.
 */
#include "system/charset_conversion.h"

#include <iconv.h>

#include <cerrno>

namespace tavoli {
namespace {

constexpr std::size_t Failed = static_cast<std::size_t>(-1);

void CloseConverter(void* handle) {
  if (handle != nullptr) iconv_close(static_cast<iconv_t>(handle));
}

void* OpenConverter(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  // iconv_open reports failure as -1, not null; CloseConverter skips null.
  return cd == reinterpret_cast<iconv_t>(-1) ? nullptr : static_cast<void*>(cd);
}

}  // namespace

CharsetConverter::CharsetConverter(const char* to, const char* from) : handle_(OpenConverter(to, from), CloseConverter) {}

ConvertedText CharsetConverter::Convert(std::string_view input) {
  ConvertedText result;
  if (!usable()) {
    result.error = EBADF;
    return result;
  }
  const auto cd = static_cast<iconv_t>(handle_.get());
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  std::string out(input.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  std::size_t written = 0;
  bool ending = false;  // the input is used up: only the converter's end is left to write
  for (;;) {
    char* outPtr = out.data() + written;
    std::size_t outLeft = out.size() - written;
    // The closing call writes any final shift sequence of a stateful charset, and may itself run
    // out of room.
    const std::size_t rc = ending ? iconv(cd, nullptr, nullptr, &outPtr, &outLeft)
                                  : iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    const int error = rc == Failed ? errno : 0;
    written = out.size() - outLeft;
    // iconv has already advanced in and inLeft past what it converted, so the loop resumes there.
    // outPtr is computed afresh because resize may move the buffer.
    if (error == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    if (error != 0) {
      result.error = error;
      break;
    }
    if (ending) break;
    ending = true;
  }
  out.resize(written);
  result.text = std::move(out);
  result.consumed = input.size() - inLeft;
  return result;
}

ConvertedText ConvertCharset(std::string_view input, const char* to, const char* from) {
  return CharsetConverter(to, from).Convert(input);
}

}  // namespace tavoli
