#pragma once
// The real terminal behind the console layer, on ncursesw: an 80 x 25 window in the top left
// corner, sixteen foreground colours on the terminal's own background, Chinese characters two
// cells wide; the terminal's bytes become keys through KeySequenceReader, whatever its terminal
// description lists.
#include <memory>
#include <string>

#include "console/terminal/console_layer.h"
#include "console/terminal/key_sequence.h"

typedef struct _win_st WINDOW;
typedef struct screen SCREEN;

namespace tavoli {

class TerminalConsole : public ConsoleLayer {
 public:
  // Takes over the terminal; the failure says why when standard input or output is not a terminal
  // or the terminal cannot be set up.
  static Outcome<std::unique_ptr<TerminalConsole>> Open();
  // Gives the terminal back as it was.
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void ClearScreen() override;
  void MoveCursor(int column, int row) override;
  int CursorColumn() const override { return column_; }
  int CursorRow() const override { return row_; }
  void SetColour(int colour) override;
  int Colour() const override { return colour_; }
  void WriteText(std::string_view utf8) override;
  void WriteLineBreak() override;
  int ReadKeyCode() override;
  // Also true once SIGINT, SIGTERM, SIGHUP or SIGQUIT arrived, so that a running compilation stops.
  bool KeyWaiting() override;
  std::string ReadLineText() override;
  std::unique_ptr<TextOutput> OpenOutputText(const std::string& name) override;
  CalendarDate SystemDate() const override;
  void Flush() override;

  // True once SIGINT, SIGTERM, SIGHUP or SIGQUIT arrived.
  static bool EndRequested();

 private:
  TerminalConsole() = default;
  Outcome<> Start();
  // Terminal flow control (Ctrl-S, Ctrl-Q) off, so that those keys cannot freeze the screen.
  void TurnOffFlowControl();
  void RestoreFlowControl();
  void Restore();
  // Blocks until a key arrives (signals, and the terminal going away, end the program from here).
  TerminalKey WaitKey();
  // One wgetch on from, waiting at most waitMilliseconds; ERR when nothing came. Every read of
  // the program goes through here, so that none outlives its terminal: once the terminal has gone
  // away the program ends.
  int ReadByte(WINDOW* from, int waitMilliseconds);
  // One read, waiting at most waitMilliseconds: a byte goes to the key reader, a size change is
  // handled. False when nothing came.
  bool ReadInput(int waitMilliseconds);
  // KEY_RESIZE: waits while the terminal is too small, then shows the screen again.
  void HandleResize();
  bool BigEnough() const;
  // Gives the terminal back (as far as it is still there) and ends the program.
  [[noreturn]] void EndNow();
  void PutGlyph(std::string_view glyph);
  void PutCell(int column, int row, wchar_t wide);
  void NextRow();
  void PlaceCursor();

  SCREEN* screen_ = nullptr;
  WINDOW* window_ = nullptr;
  bool started_ = false;
  bool manyColours_ = false;
  int column_ = 1;
  int row_ = 1;
  int colour_ = colour::LightGrey;
  // The locale's character set: of the keys, and of the file names typed.
  std::string charset_;
  KeySequenceReader keys_;
  int fastErrors_ = 0;
  bool hadFlowControl_ = false;
};

}  // namespace tavoli
