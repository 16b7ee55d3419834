#pragma once
// Between the program's own characters (UTF-8) and the character set of the terminal's locale
// (nl_langinfo(CODESET): "UTF-8", "BIG5", "BIG5-HKSCS", "CP950", ...): the keys a Big5 terminal
// sends become UTF-8 keys, and a typed file name goes to the file system in the locale's bytes.
#include <memory>
#include <string>
#include <string_view>

namespace tavoli {

class CharsetConverter;

inline constexpr const char* Utf8Charset = "UTF-8";

bool IsUtf8Charset(std::string_view charset);

enum class LocalDecoding {
  Character,   // the bytes are exactly one character: utf8 holds it
  Incomplete,  // the bytes begin a character that needs more
  Invalid,     // the bytes begin no character of the set (or the set is unknown here)
};

// The longest character of the sets above, in bytes (GB18030 has four).
inline constexpr std::size_t LongestLocalCharacter = 4;

// Decodes the characters of one set, keeping its converter open between calls.
class LocalDecoder {
 public:
  // An empty charset decodes nothing.
  explicit LocalDecoder(const std::string& charset);
  LocalDecoding Decode(std::string_view bytes, std::string& utf8) const;

 private:
  std::shared_ptr<CharsetConverter> converter_;  // empty for a set unknown here
};

// utf8 in the charset; false when a character has no code in it.
bool EncodeLocalText(std::string_view utf8, const std::string& charset, std::string& local);
// utf8 in the charset; utf8 unchanged when the set is UTF-8 or a character has no code in it.
std::string LocalTextOf(std::string_view utf8, const std::string& charset);

}  // namespace tavoli
