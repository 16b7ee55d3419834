// The line editor on the in-memory screen, started anywhere on it: the line it gives back is what
// was typed less what was taken back, never wider than MaxLineLength, and taking back every
// character puts the cursor where the line began. Input: the start column and row, then
// characters, 0x08 for backspace and 0x0D for ENTER (which starts the next line); other control
// characters are left out, as the screens leave them out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/terminal/line_editor.h"
#include "console/terminal/memory_console.h"
#include "core/utf8.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavoli;
  if (size < 2) return 0;
  MemoryConsole console;
  console.KeepScreensAtReads(false);
  console.MoveCursor(1 + data[0] % ScreenColumns, 1 + data[1] % ScreenRows);
  const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);

  auto editor = std::make_unique<LineEditor>(console);
  std::vector<std::string> typed;
  int width = 0;
  int startColumn = console.CursorColumn();
  int startRow = console.CursorRow();
  int scrollsAtStart = console.Scrolls();
  std::size_t pos = 0;
  while (pos < input.size()) {
    const char byte = input[pos];
    if (byte == '\b') {
      ++pos;
      editor->Backspace();
      if (!typed.empty()) {
        width -= GlyphWidth(typed.back());
        typed.pop_back();
      }
      if (typed.empty() && console.Scrolls() == scrollsAtStart) {
        fuzz::Check(console.CursorColumn() == startColumn && console.CursorRow() == startRow,
                    "taking back every character puts the cursor where the line began");
      }
    } else if (byte == '\r') {
      ++pos;
      std::string expected;
      for (const std::string& glyph : typed) expected += glyph;
      const std::string line = editor->Finish();
      fuzz::Check(line == expected, "the line is what was typed less what was taken back",
                  fuzz::Hex(line) + "\n" + fuzz::Hex(expected));
      fuzz::Check(console.CursorColumn() == 1, "ENTER goes to column 1");
      editor = std::make_unique<LineEditor>(console);
      typed.clear();
      width = 0;
      startColumn = console.CursorColumn();
      startRow = console.CursorRow();
      scrollsAtStart = console.Scrolls();
    } else if (static_cast<unsigned char>(byte) < 0x20) {
      ++pos;  // the screens type no control characters
    } else {
      const std::string glyph(NextGlyph(input, pos));
      editor->Type(glyph);
      if (width + GlyphWidth(glyph) <= MaxLineLength) {
        typed.push_back(glyph);
        width += GlyphWidth(glyph);
      }
    }
  }
  std::string expected;
  for (const std::string& glyph : typed) expected += glyph;
  const std::string line = editor->Finish();
  fuzz::Check(line == expected, "the line is what was typed less what was taken back",
              fuzz::Hex(line) + "\n" + fuzz::Hex(expected));
  return 0;
}
