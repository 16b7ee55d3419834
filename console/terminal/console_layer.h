#pragma once
// The one surface every Tavolid screen draws on: an 80 x 25 text screen with sixteen foreground
// colours, one-byte key codes and typed lines, plus plain text outputs (a file or the printer).
// Texts are UTF-8; a text's width is its Big5 byte count (ASCII 1 cell, any other character 2).
#include <memory>
#include <string>
#include <string_view>

#include "core/julian_day.h"
#include "system/outcome.h"

namespace tavoli {

inline constexpr int ScreenColumns = 80;
inline constexpr int ScreenRows = 25;
// Longest line ReadLineText takes, in Big5 bytes.
inline constexpr int MaxLineLength = 255;

// The standard 16-colour text palette.
namespace colour {
inline constexpr int Black = 0;
inline constexpr int Blue = 1;
inline constexpr int Green = 2;
inline constexpr int Cyan = 3;
inline constexpr int Red = 4;
inline constexpr int Magenta = 5;
inline constexpr int Brown = 6;
inline constexpr int LightGrey = 7;
inline constexpr int DarkGrey = 8;
inline constexpr int LightBlue = 9;
inline constexpr int LightGreen = 10;
inline constexpr int LightCyan = 11;
inline constexpr int LightRed = 12;
inline constexpr int LightMagenta = 13;
inline constexpr int Yellow = 14;
inline constexpr int White = 15;
}  // namespace colour

// Key codes as ReadKeyCode returns them. An extended key comes back as its second code, so it
// equals the character of that code: Page Up is "I", Page Down is "Q", Up is "H", Down is "P".
namespace keycode {
inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int F1 = 59;  // F1..F10 are 59..68
inline constexpr int F10 = 68;
inline constexpr int Home = 71;
inline constexpr int Up = 72;
inline constexpr int PageUp = 73;
inline constexpr int Left = 75;
inline constexpr int Right = 77;
inline constexpr int End = 79;
inline constexpr int Down = 80;
inline constexpr int PageDown = 81;
inline constexpr int Insert = 82;
inline constexpr int Delete = 83;
}  // namespace keycode

// What the screen and a text output have in common, so that one routine can draw a grid on the
// screen in colour and write the same lines to a file.
class TextWriter {
 public:
  virtual ~TextWriter() = default;

  // Writes the characters and moves on. On the screen a row's end continues at column 1 of the
  // next row and writing below row 25 scrolls up; a Chinese character that would start in
  // column 80 starts the next row instead. A bell character "\a" rings and takes no cell.
  virtual void WriteText(std::string_view utf8) = 0;
  // Screen: column 1 of the next row (scrolling below row 25). Output: CR LF.
  virtual void WriteLineBreak() = 0;
  // Current colour 0..15 for what is written next. A text output ignores colours.
  virtual void SetColour(int colour) = 0;

  void WriteBlanks(int count);
  // value in decimal, right-aligned with leading blanks in width cells ("-" before a negative
  // number); a longer number takes its own length; width 0 means no leading blanks.
  void WriteNumber(long long value, int width);
  // value with exactly decimals digits after the point, right-aligned in at least width cells.
  void WriteDecimal(long double value, int width, int decimals);
};

// A file or the printer opened by ConsoleLayer::OpenOutputText. Lines go out in Big5 with CR LF.
// An output that could not be opened still accepts writes (they are dropped) and reports the
// failure from Close, so a screen writes its whole text and then checks once.
class TextOutput : public TextWriter {
 public:
  void SetColour(int) override {}
  // Flushes and releases the output: done when everything written has arrived, else (and for a
  // failed open) a short message for the user, in Chinese.
  virtual Outcome<> Close() = 0;
};

// The console itself: the real terminal (TerminalConsole) or the in-memory screen of the tests
// (MemoryConsole). Columns and rows count from 1.
class ConsoleLayer : public TextWriter {
 public:
  // Blanks in every cell (background unchanged), cursor at column 1, row 1.
  virtual void ClearScreen() = 0;
  // A position outside the screen is ignored.
  virtual void MoveCursor(int column, int row) = 0;
  virtual int CursorColumn() const = 0;
  virtual int CursorRow() const = 0;
  virtual int Colour() const = 0;
  // Colours below 8 become their light form (light grey 7 becomes white 15).
  void Brighten();

  // Waits for one key without echo; an extended key gives its second code (see keycode).
  virtual int ReadKeyCode() = 0;
  // True when a key is waiting to be read; reads nothing.
  virtual bool KeyWaiting() = 0;
  // One line typed at the cursor, echoed in the current colour, with backspace editing, ended
  // by ENTER (which moves the cursor to column 1 of the next row). At most MaxLineLength bytes.
  virtual std::string ReadLineText() = 0;

  // name empty: the printer; otherwise the file of that name (created or overwritten).
  virtual std::unique_ptr<TextOutput> OpenOutputText(const std::string& name) = 0;
  // An output whose lines go to this screen (for an export asked to go nowhere else).
  std::unique_ptr<TextOutput> OpenScreenOutput();

  // Today's date: today in Hong Kong (almanac/today.h) on a terminal.
  virtual CalendarDate SystemDate() const = 0;
  // Makes everything written so far visible (the terminal also does so before every read).
  virtual void Flush() {}
};

}  // namespace tavoli
