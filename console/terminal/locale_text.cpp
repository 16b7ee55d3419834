/*
 * Converts in both directions through CharsetConverter: LocalDecoder keeps one open for the
 * terminal's bytes, while EncodeLocalText converts a whole text in one call.
 */
#include "console/terminal/locale_text.h"

#include <cerrno>

#include "system/charset_conversion.h"

namespace tavoli {

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool IsUtf8Charset(std::string_view charset) {
  std::string name;
  // Case and separators do not count: "utf-8" and "UTF_8" both come down to "UTF8".
  for (char c : charset) {
    if (c != '-' && c != '_') name += Upper(c);
  }
  return name == "UTF8";
}

LocalDecoder::LocalDecoder(const std::string& charset) {
  if (charset.empty()) return;
  auto converter = std::make_shared<CharsetConverter>(Utf8Charset, charset.c_str());
  if (converter->usable()) converter_ = std::move(converter);
}

LocalDecoding LocalDecoder::Decode(std::string_view bytes, std::string& utf8) const {
  if (!converter_) return LocalDecoding::Invalid;
  const ConvertedText converted = converter_->Convert(bytes);
  // Nothing here counts characters, so the caller must not pass more than one.
  if (converted.whole() && !converted.text.empty()) {
    utf8 = converted.text;
    return LocalDecoding::Character;
  }
  // EINVAL: the input ends inside a character.
  if (converted.error == EINVAL && converted.consumed == 0) return LocalDecoding::Incomplete;
  // Also the answer when a good character is followed by a cut-off one, since consumed is then not
  // 0.
  return LocalDecoding::Invalid;
}

bool EncodeLocalText(std::string_view utf8, const std::string& charset, std::string& local) {
  if (IsUtf8Charset(charset)) {
    local = utf8;
    return true;
  }
  ConvertedText converted = ConvertCharset(utf8, charset.c_str(), Utf8Charset);
  // On failure local keeps its old value, which is why LocalTextOf goes back to utf8.
  if (!converted.whole()) return false;
  local = std::move(converted.text);
  return true;
}

std::string LocalTextOf(std::string_view utf8, const std::string& charset) {
  std::string local;
  return EncodeLocalText(utf8, charset, local) ? local : std::string(utf8);
}

}  // namespace tavoli
