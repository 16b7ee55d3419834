/*
 * Converts between UTF-8 and a named character set through iconv. Encoding goes through Convert,
 * which opens and closes a converter for each call, while LocalDecoder opens one in its
 * constructor and resets it at each Decode. Encoding is all or nothing: a conversion that stops
 * early hands out no partial text, and LocalTextOf then falls back to its UTF-8 input.
 */
#include "console/locale_text.h"

#include <iconv.h>

#include <cerrno>

namespace tavoli {

namespace {

// One conversion with iconv; errno's answer when it stopped early (0 when it did not).
struct Converted {
  std::string text;
  int error = 0;
  std::size_t consumed = 0;
};

Converted Convert(std::string_view input, const char* to, const char* from) {
  Converted result;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    result.error = EBADF;  // a set unknown here decodes nothing
    return result;
  }
  // Room for four output bytes per input byte, plus 16. If it ran out, iconv would stop with E2BIG
  // and the whole conversion would count as failed.
  std::string out(input.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
    result.error = errno;
  } else if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
    // Big5-HKSCS holds back a letter that an accent may follow, until it is told the text ends.
    result.error = errno;
  }
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  result.text = std::move(out);
  result.consumed = input.size() - inLeft;
  return result;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool IsUtf8Charset(std::string_view charset) {
  std::string name;
  for (char c : charset) {
    // Case, hyphens and underscores do not matter: "utf-8" and "UTF_8" both become "UTF8".
    if (c != '-' && c != '_') name += Upper(c);
  }
  return name == "UTF8";
}

LocalDecoder::LocalDecoder(const std::string& charset) {
  if (charset.empty()) return;
  iconv_t cd = iconv_open(Utf8Charset, charset.c_str());
  // Copies of a decoder share this one iconv_t, and the last copy closes it. Decode changes the
  // converter's state although it is const, so copies must not decode at the same time.
  if (cd != reinterpret_cast<iconv_t>(-1)) converter_.reset(cd, [](void* open) { iconv_close(static_cast<iconv_t>(open)); });
}

LocalDecoding LocalDecoder::Decode(std::string_view bytes, std::string& utf8) const {
  if (!converter_) return LocalDecoding::Invalid;
  const auto cd = static_cast<iconv_t>(converter_.get());
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  char out[32];
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* outPtr = out;
  std::size_t outLeft = sizeof out;
  const bool whole = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
  const int error = whole ? 0 : errno;
  // In Big5, 0xA4 alone is Incomplete, while 0xA4 0x40 is one character, given as three UTF-8
  // bytes.
  if (whole && inLeft == 0 && outPtr != out) {
    utf8.assign(out, outPtr);
    return LocalDecoding::Character;
  }
  // EINVAL: the input ends inside a character.
  if (error == EINVAL && inLeft == bytes.size()) return LocalDecoding::Incomplete;
  // A whole character followed by the start of another also ends here, because part of the input
  // was consumed.
  return LocalDecoding::Invalid;
}

bool EncodeLocalText(std::string_view utf8, const std::string& charset, std::string& local) {
  if (IsUtf8Charset(charset)) {
    local = utf8;
    return true;
  }
  Converted converted = Convert(utf8, charset.c_str(), Utf8Charset);
  // On failure local keeps the value it had.
  if (converted.error != 0) return false;
  local = std::move(converted.text);
  return true;
}

std::string LocalTextOf(std::string_view utf8, const std::string& charset) {
  std::string local;
  return EncodeLocalText(utf8, charset, local) ? local : std::string(utf8);
}

}  // namespace tavoli
