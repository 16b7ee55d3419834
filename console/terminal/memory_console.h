#pragma once
// An 80 x 25 screen of cells held in memory, with a scripted key source: every Tavolid screen
// runs on it in the tests. Outputs are kept in memory instead of going to files or the printer.
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/terminal/console_layer.h"

namespace tavoli {

// The cells of the screen at one moment.
class ScreenImage {
 public:
  struct Cell {
    // The character that starts in this cell ("" for the second half of a Chinese character).
    std::string glyph = " ";
    int colour = colour::LightGrey;
  };

  ScreenImage();
  const Cell& At(int column, int row) const;
  Cell& At(int column, int row);
  // The row's characters as UTF-8; trailing blanks are dropped.
  std::string RowText(int row) const;
  // Characters from column `from` to column `to` inclusive (both counted in cells), UTF-8.
  std::string Text(int row, int from, int to) const;
  int ColourAt(int column, int row) const { return At(column, row).colour; }
  // Column (1..80) where text starts in the row, or 0 when it is not there.
  int FindInRow(int row, std::string_view utf8) const;
  // The first row (1..25) holding text, or 0.
  int FindRow(std::string_view utf8) const;
  // All 25 rows joined by "\n", trailing blanks dropped (for failure messages).
  std::string Dump() const;

  void Clear(int colour);
  void ScrollUp(int colour);

 private:
  std::array<Cell, ScreenColumns * ScreenRows> cells_;
};

class MemoryConsole : public ConsoleLayer {
 public:
  // What a screen wrote to an output: the name asked for ("" is the printer), the UTF-8 text
  // with its CR LF line ends, and whether it was closed.
  struct CapturedOutput {
    std::string name;
    std::string text;
    bool closed = false;
  };

  MemoryConsole();

  // Scripted keys, read in order. Each byte of typed is one key code ("\r" ENTER, "\x1b" Esc).
  // These keys are pressed when the screen asks for them: KeyWaiting does not see them.
  void Type(std::string_view typed);
  // typed followed by ENTER.
  void TypeLine(std::string_view typed);
  void PressKey(int code);
  // An extended key: a 0 followed by code (see keycode).
  void PressExtendedKey(int code);
  // A key pressed while the program is busy (a compilation): KeyWaiting sees it after it has
  // been asked `polls` times.
  void PressKeyAfterPolls(int code, int polls);

  // When the script is used up, ReadKeyCode answers Escape and ReadLineText an empty line, so
  // a screen under test always finds its way out; a screen that keeps reading long after that
  // aborts the test instead of hanging.
  bool ScriptExhausted() const { return exhausted_; }
  int KeysLeft() const { return static_cast<int>(keys_.size()); }

  const ScreenImage& Screen() const { return screen_; }
  // The screen as it was at every ReadKeyCode and ReadLineText, in order.
  const std::vector<ScreenImage>& ScreensAtReads() const { return reads_; }
  // Long runs (the fuzzer) keep no screen images at the reads.
  void KeepScreensAtReads(bool keep) { keepReads_ = keep; }
  // Times the screen scrolled up (writing below row 25).
  int Scrolls() const { return scrolls_; }
  // The last screen image taken at a read whose screen contains text, or nullptr.
  const ScreenImage* LastReadShowing(std::string_view utf8) const;
  int Bells() const { return bells_; }
  int KeyWaitingPolls() const { return polls_; }

  void SetSystemDate(CalendarDate date) { today_ = date; }
  // Later OpenOutputText calls fail (a file that cannot be created, a printer not ready).
  void FailOutputs(bool fail) { failOutputs_ = fail; }
  const std::vector<CapturedOutput>& Outputs() const { return *outputs_; }

  void ClearScreen() override;
  void MoveCursor(int column, int row) override;
  int CursorColumn() const override { return column_; }
  int CursorRow() const override { return row_; }
  void SetColour(int colour) override;
  int Colour() const override { return colour_; }
  void WriteText(std::string_view utf8) override;
  void WriteLineBreak() override;
  int ReadKeyCode() override;
  bool KeyWaiting() override;
  std::string ReadLineText() override;
  std::unique_ptr<TextOutput> OpenOutputText(const std::string& name) override;
  CalendarDate SystemDate() const override { return today_; }

 private:
  struct ScriptedKey {
    int code;
    int pollsBeforeSeen;  // -1: pressed only when read
  };
  int NextCode();
  void PutGlyph(std::string_view glyph, int width);
  void NextRow();

  ScreenImage screen_;
  int column_ = 1;
  int row_ = 1;
  int colour_ = colour::LightGrey;
  std::deque<ScriptedKey> keys_;
  bool exhausted_ = false;
  int readsAfterExhausted_ = 0;
  int polls_ = 0;
  int bells_ = 0;
  std::vector<ScreenImage> reads_;
  bool keepReads_ = true;
  int scrolls_ = 0;
  CalendarDate today_{2026, 12, 22};
  bool failOutputs_ = false;
  // Shared with the outputs handed out, which may outlive a reallocation of the vector.
  std::shared_ptr<std::vector<CapturedOutput>> outputs_;
};

}  // namespace tavoli
