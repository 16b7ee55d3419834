/*
 * Builds the magnitude without its sign and applies the sign last. Failures read as 0, so the
 * caller cannot tell them from a typed 0.
 */
#include "console/terminal/parse_integer.h"

namespace tavoli {

namespace {

int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  // In base 10 an "a" has the value 10 and is refused here.
  return value < base ? value : -1;
}

}  // namespace

std::int16_t ParseInteger(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  int base = 10;
  if (pos < text.size() && text[pos] == '$') {
    base = 16;
    ++pos;
  }
  if (pos == text.size()) return 0;
  long magnitude = 0;
  for (; pos < text.size(); ++pos) {
    int digit = DigitValue(text[pos], base);
    if (digit < 0) return 0;
    magnitude = magnitude * base + digit;
    // Lets 32768 through for "-32768"; the same digits without a minus fail below. Testing at each
    // digit keeps long input from overflowing.
    if (magnitude > 32768) return 0;  // beyond 16 bits
  }
  long value = negative ? -magnitude : magnitude;
  if (value > 32767) return 0;
  return static_cast<std::int16_t>(value);
}

}  // namespace tavoli
