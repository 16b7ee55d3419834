// ParseInteger against an independent reading of the same form through std::from_chars.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/terminal/parse_integer.h"
#include "fuzz_check.h"

namespace {

// Blanks, a sign, "$" for hexadecimal, digits to the end; 0 for anything else or beyond 16 bits.
int Expected(std::string_view text) {
  std::size_t pos = text.find_first_not_of(" \t");
  if (pos == std::string_view::npos) return 0;
  bool negative = false;
  // Each prefix is taken at most once and in this order, so "-$1F" reads as -31, while in "$-1F"
  // the sign is left among the digits and gives 0.
  if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
  int base = 10;
  if (pos < text.size() && text[pos] == '$') {
    base = 16;
    ++pos;
  }
  const std::string_view digits = text.substr(pos);
  // A sign or "$" with nothing after it ends here as 0.
  if (digits.empty() || digits.find_first_of("+- ") != std::string_view::npos) return 0;
  unsigned long long magnitude = 0;
  // from_chars stops at the first character that is no digit of the base, so end must reach the
  // end of the text: "12a" stops after "12" and gives 0, "$12a" gives 298.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  if (error == std::errc::result_out_of_range) return 0;
  if (error != std::errc{} || end != digits.data() + digits.size()) return 0;
  // One more than the largest positive value passes, since the sign still counts: "-32768" stays
  // -32768, while "32768" and "$8000" become 0 in the last line.
  if (magnitude > 32768) return 0;
  const long long value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
  return value > 32767 ? 0 : static_cast<int>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int value = tavoli::ParseInteger(text);
  const int expected = Expected(text);
  tavoli::fuzz::Check(value == expected, "ParseInteger reads the typed form",
                      "\"" + std::string(text) + "\" gave " + std::to_string(value) + ", expected " +
                          std::to_string(expected));
  // What it read, typed again, reads the same.
  tavoli::fuzz::Check(tavoli::ParseInteger(std::to_string(value)) == value, "a number read back is the same number");
  return 0;
}
