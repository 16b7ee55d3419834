#pragma once
// Text from one character set to another through iconv: the output grows as it needs, and the
// converter is told where the text ends, so that a set that holds a character back (Big5-HKSCS
// keeps a letter an accent may follow) gives it up.
#include <memory>
#include <string>
#include <string_view>

namespace tavoli {

struct ConvertedText {
  std::string text;       // what was converted, up to where it stopped
  int error = 0;          // 0 when all of it was; else EILSEQ (no code, or a broken sequence),
                          // EINVAL (a sequence cut off at the end) or EBADF (a set unknown here)
  std::size_t consumed = 0;  // the input bytes converted
  bool whole() const { return error == 0; }
};

// One converter kept open between texts. Not for several threads at once.
class CharsetConverter {
 public:
  CharsetConverter(const char* to, const char* from);
  // False for a pair of sets iconv does not know.
  bool usable() const { return handle_ != nullptr; }
  // All of input from the converter's initial state, its end included.
  ConvertedText Convert(std::string_view input);

 private:
  std::unique_ptr<void, void (*)(void*)> handle_;
};

// One text with a converter of its own.
ConvertedText ConvertCharset(std::string_view input, const char* to, const char* from);

}  // namespace tavoli
