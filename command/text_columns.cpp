/*
 * Counts terminal columns from the UTF-8 bytes alone and pads by that count.
 */
#include "command/text_columns.h"

namespace tavoli::command {

int TextWidth(std::string_view utf8) {
  int width = 0;
  // "漢a" is E6 BC A2 61: the lead byte adds 2, the two continuation bytes nothing, "a" 1, so 3.
  for (unsigned char byte : utf8) {
    if (byte < 0x80) ++width;
    else if ((byte & 0xC0) != 0x80) width += 2;  // the lead byte of a character
  }
  return width;
}

// A negative count gives no blanks, so text wider than its column is returned uncut.
std::string Blanks(int count) { return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string(); }

std::string PadToWidth(std::string_view utf8, int width) { return std::string(utf8) + Blanks(width - TextWidth(utf8)); }

std::string PadLeftToWidth(std::string_view utf8, int width) { return Blanks(width - TextWidth(utf8)) + std::string(utf8); }

}  // namespace tavoli::command
