/*
 * Keeps the typed line and its echo in step. Three parallel stacks hold the width, cells and bytes
 * of each accepted glyph, and Backspace pops one entry from each.
 */
#include "console/terminal/line_editor.h"

#include "core/utf8.h"

namespace tavoli {

void LineEditor::Type(const std::string& glyph) {
  int width = GlyphWidth(glyph);
  if (lineWidth_ + width > MaxLineLength) return;
  lineWidth_ += width;
  line_ += glyph;
  widths_.push_back(width);
  // Worked out before the echo moves the cursor.
  cells_.push_back(width == 2 && console_.CursorColumn() == ScreenColumns ? 3 : width);
  sizes_.push_back(glyph.size());
  console_.WriteText(glyph);
}

void LineEditor::Backspace() {
  if (widths_.empty()) return;
  line_.erase(line_.size() - sizes_.back());
  sizes_.pop_back();
  lineWidth_ -= widths_.back();
  widths_.pop_back();
  const int cells = cells_.back();
  // A wide glyph typed at column 80 of row 5 leaves the cursor at column 3 of row 6: 400 + 2 - 3 =
  // 399, which is column 80 of row 5 again.
  cells_.pop_back();
  // The echo may have wrapped onto the next row: step back through the rows as one run of cells.
  int linear = (console_.CursorRow() - 1) * ScreenColumns + (console_.CursorColumn() - 1) - cells;
  if (linear < 0) linear = 0;
  console_.MoveCursor(linear % ScreenColumns + 1, linear / ScreenColumns + 1);
  console_.WriteBlanks(cells);
  console_.MoveCursor(linear % ScreenColumns + 1, linear / ScreenColumns + 1);
}

std::string LineEditor::Finish() {
  console_.WriteLineBreak();
  return std::move(line_);
}

}  // namespace tavoli
