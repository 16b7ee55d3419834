#include "console/line_editor.h"

#include "core/utf8.h"

namespace tavoli {

void LineEditor::Type(const std::string& glyph) {
  int width = GlyphWidth(glyph);
  if (lineWidth_ + width > MaxLineLength) return;
  lineWidth_ += width;
  line_ += glyph;
  widths_.push_back(width);
  console_.WriteText(glyph);
}

void LineEditor::Backspace() {
  if (line_.empty()) return;
  line_.erase(PreviousGlyphStart(line_, line_.size()));
  int width = widths_.back();
  widths_.pop_back();
  lineWidth_ -= width;
  // The echo may have wrapped onto the next row: step back through the rows as one run of cells.
  int linear = (console_.CursorRow() - 1) * ScreenColumns + (console_.CursorColumn() - 1) - width;
  if (linear < 0) linear = 0;
  console_.MoveCursor(linear % ScreenColumns + 1, linear / ScreenColumns + 1);
  console_.WriteBlanks(width);
  console_.MoveCursor(linear % ScreenColumns + 1, linear / ScreenColumns + 1);
}

std::string LineEditor::Finish() {
  console_.WriteLineBreak();
  return std::move(line_);
}

}  // namespace tavoli
