/*
 * Reads a number from edit text in one pass: blanks, sign, base mark, digits. "-$1F" gives -31,
 * while "-12x" gives 12.
 */
#include "desktop/pure/text_to_int.h"

#include <climits>

namespace tavoli {

namespace {

// Gives -1 for a character that is no digit in this base.
int DigitValue(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0';
  if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

int TextToInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  long long value = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    // A bad character: the digits so far, without the sign.
    if (digit < 0) return value > INT_MAX ? INT_MAX : static_cast<int>(value);
    value = value * base + digit;
    // Held one above INT_MAX, the value cannot overflow on the next digit, and its negative is
    // exactly INT_MIN.
    if (value > INT_MAX) value = INT_MAX + 1LL;
  }
  if (negative) return static_cast<int>(-value);
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

}  // namespace tavoli
