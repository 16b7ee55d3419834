// TextToInt against a reading of the same form digit by digit in wide arithmetic, and IntText
// read back.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "almanac/text_format.h"
#include "desktop/pure/text_to_int.h"
#include "fuzz_check.h"

namespace {

int Digit(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0';
  if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Blanks, a sign, "$" for hexadecimal, digits; at a bad character the digits so far without the
// sign; the value held within the int range.
long long Expected(std::string_view text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  __int128 value = 0;
  for (; i < text.size(); ++i) {
    const int digit = Digit(text[i], base);
    if (digit < 0) return value > INT_MAX ? INT_MAX : static_cast<long long>(value);
    if (value <= (__int128)1 << 40) value = value * base + digit;
  }
  if (negative) return value > (__int128)INT_MAX + 1 ? INT_MIN : -static_cast<long long>(value);
  return value > INT_MAX ? INT_MAX : static_cast<long long>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int value = tavoli::TextToInt(text);
  tavoli::fuzz::Check(value == Expected(text), "TextToInt differs from the digit-by-digit reading",
                      tavoli::fuzz::Hex(std::string(text)) + " gave " + std::to_string(value));
  tavoli::fuzz::Check(tavoli::TextToInt(tavoli::IntText(value)) == value, "IntText does not read back",
                      std::to_string(value));
  return 0;
}
