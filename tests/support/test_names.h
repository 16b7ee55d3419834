#pragma once
// The name of a parameterised test's case of bytes, for gtest's name generator (a name holds only
// letters, digits and "_"): letters and digits as they are, Esc, CR, Del, space and the punctuation
// of key sequences and typed numbers by name, a UTF-8 character as "U" and its code point, any
// other byte as "x" and its two hex digits, the parts joined by "_"; nothing is "Empty".
#include <cstdio>
#include <string>
#include <string_view>

namespace tavoli::testing {

namespace test_names_detail {

// The code point of the UTF-8 character at the front of bytes and its length; length 0 for none.
struct Utf8Character {
  char32_t codePoint = 0;
  std::size_t length = 0;
};

inline Utf8Character FirstUtf8Character(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (length == 0 || length > bytes.size() || lead >= 0xF5) return {};
  char32_t codePoint = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return {};
    codePoint = codePoint << 6 | (next & 0x3F);
  }
  const char32_t smallest = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
  if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint < 0xE000)) return {};
  return {codePoint, length};
}

}  // namespace test_names_detail

inline std::string NameOfBytes(std::string_view bytes) {
  static constexpr struct {
    char byte;
    const char* name;
  } Named[] = {{'\x1b', "Esc"},     {'\r', "CR"},        {'\x7f', "Del"},  {' ', "Space"},    {'[', "LBracket"},
               {'~', "Tilde"},      {';', "Semicolon"},  {'<', "Less"},    {'?', "Question"}, {'.', "Dot"},
               {'+', "Plus"},       {'-', "Minus"},      {'$', "Dollar"}};
  std::string name;
  bool inWord = false;
  const auto startPart = [&name, &inWord](bool word) {
    if (!name.empty() && !(word && inWord)) name += '_';
    inWord = word;
  };
  for (std::size_t i = 0; i < bytes.size();) {
    const char c = bytes[i];
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      startPart(true);
      name += c;
      ++i;
      continue;
    }
    startPart(false);
    const char* named = nullptr;
    for (const auto& n : Named) {
      if (n.byte == c) named = n.name;
    }
    char hex[16];
    if (named) {
      name += named;
      ++i;
    } else if (const auto character = test_names_detail::FirstUtf8Character(bytes.substr(i)); character.length) {
      std::snprintf(hex, sizeof hex, "U%04X", static_cast<unsigned>(character.codePoint));
      name += hex;
      i += character.length;
    } else {
      std::snprintf(hex, sizeof hex, "x%02X", static_cast<unsigned char>(c));
      name += hex;
      ++i;
    }
  }
  return name.empty() ? "Empty" : name;
}

}  // namespace tavoli::testing
