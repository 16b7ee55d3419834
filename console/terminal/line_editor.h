#pragma once
// The editing of a typed line, the same on the real terminal and on the in-memory screen:
// characters echo at the cursor, backspace takes back the last one, the line holds at most
// MaxLineLength bytes.
#include <string>
#include <vector>

#include "console/terminal/console_layer.h"

namespace tavoli {

class LineEditor {
 public:
  explicit LineEditor(ConsoleLayer& console) : console_(console) {}

  // glyph: one UTF-8 character. Passed over when the line is full.
  void Type(const std::string& glyph);
  void Backspace();
  // The line typed, with the cursor moved to column 1 of the next row (ENTER).
  std::string Finish();

 private:
  ConsoleLayer& console_;
  std::string line_;
  // Width, screen cells and bytes of every character typed, so that backspace takes back
  // exactly one (a Chinese character typed in column 80 also took that column's blank).
  std::vector<int> widths_;
  std::vector<int> cells_;
  std::vector<std::size_t> sizes_;
  int lineWidth_ = 0;
};

}  // namespace tavoli
