#include "console/terminal/terminal_console.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncursesw/curses.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <vector>

#include "almanac/today.h"
#include "console/terminal/line_editor.h"
#include "console/terminal/locale_text.h"
#include "console/terminal/output_sink.h"
#include "console/terminal/terminal_locale.h"
#include "console/terminal/terminal_type.h"
#include "core/utf8.h"

namespace tavoli {

namespace {

volatile std::sig_atomic_t endSignal = 0;

extern "C" void NoteEndSignal(int signal) { endSignal = signal; }

// Palette order of the console (blue 1, green 2, cyan 3, red 4, ...) in curses colour numbers.
constexpr short CursesColourOf[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                     COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Polls of ReadKeyCode's wait, so that a signal is noticed at once.
constexpr int KeyWaitMilliseconds = 100;
// ncurses answers "no key" at once, again and again, when the terminal has gone away.
constexpr int FastErrorsMeaningHangUp = 50;

// A terminal that has gone away (its emulator closed, the connection lost) reports a hang-up on
// the keyboard's descriptor; no SIGHUP need come with it (a program in a session of its own gets
// none).
bool TerminalGone() {
  pollfd keyboard{STDIN_FILENO, POLLIN, 0};
  return poll(&keyboard, 1, 0) == 1 && (keyboard.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

bool TerminalConsole::EndRequested() { return endSignal != 0; }

Outcome<std::unique_ptr<TerminalConsole>> TerminalConsole::Open() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    return Failure{"Tavolid needs a terminal: standard input and output must both be a terminal."};
  }
  std::unique_ptr<TerminalConsole> console(new TerminalConsole);
  if (const Outcome<> started = console->Start(); !started) return started.failure();
  return console;
}

Outcome<> TerminalConsole::Start() {
  // Text goes out, and keys come in, in the locale's character set.
  const Outcome<std::string> charset = SetUpTerminalLocale();
  if (!charset) return charset.failure();
  charset_ = *charset;
  keys_ = KeySequenceReader(charset_);

  // newterm, unlike initscr, comes back (rather than ending the program) for an unknown terminal.
  if (TerminalCanPlaceCursor()) screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    const char* term = std::getenv("TERM");
    return Failure{"Tavolid cannot use this terminal (TERM=" + std::string(term != nullptr ? term : "") + ")."};
  }
  started_ = true;
  cbreak();
  noecho();
  nonl();
  TurnOffFlowControl();
  if (has_colors()) {
    start_color();
    use_default_colors();
    manyColours_ = COLORS >= 16 && COLOR_PAIRS > 16;
    for (short c = 0; c < 16; ++c) {
      short base = CursesColourOf[c & 7];
      short foreground = manyColours_ ? static_cast<short>(base + (c >= 8 ? 8 : 0)) : base;
      init_pair(static_cast<short>(c + 1), foreground, -1);
    }
  }
  // A pad rather than a window: ncurses cuts windows down when the terminal shrinks and drops
  // what they held, while a pad keeps all 80 x 25 cells to show again once it is enlarged.
  window_ = newpad(ScreenRows, ScreenColumns);
  if (window_ == nullptr) {
    Restore();
    return Failure{"Tavolid cannot set up this terminal."};
  }
  // Bytes as they come: KeySequenceReader makes the keys.
  keypad(window_, FALSE);
  meta(window_, TRUE);
  scrollok(window_, FALSE);
  leaveok(window_, FALSE);

  struct sigaction action {};
  action.sa_handler = NoteEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a waiting read comes back and sees the signal
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  sigaction(SIGQUIT, &action, nullptr);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, nullptr);

  if (!BigEnough()) HandleResize();
  ClearScreen();
  Flush();
  return {};
}

TerminalConsole::~TerminalConsole() { Restore(); }

void TerminalConsole::TurnOffFlowControl() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  hadFlowControl_ = (modes.c_iflag & IXON) != 0;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
  // ncurses sets these modes again after a stop (Ctrl-Z) and fg.
  def_prog_mode();
}

void TerminalConsole::RestoreFlowControl() {
  termios modes{};
  if (!hadFlowControl_ || tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_iflag |= IXON;
  tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
}

void TerminalConsole::Restore() {
  if (!started_) return;
  started_ = false;
  if (window_ != nullptr) {
    delwin(window_);
    window_ = nullptr;
  }
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  // endwin gives back the modes of the terminal ncurses writes to; the keys come from stdin.
  RestoreFlowControl();
  std::fflush(stdout);
}

void TerminalConsole::EndNow() {
  Restore();
  std::exit(0);
}

bool TerminalConsole::BigEnough() const { return LINES >= ScreenRows && COLS >= ScreenColumns; }

void TerminalConsole::HandleResize() {
  if (BigEnough()) {
    clearok(curscr, TRUE);
    touchwin(window_);
    Flush();
    return;
  }
  // Waits for a larger terminal; a garbled screen would help nobody.
  while (!BigEnough()) {
    if (EndRequested()) EndNow();
    erase();
    mvaddstr(0, 0, "Please enlarge the terminal to 80 x 25.");
    mvaddstr(1, 0, "請把終端機視窗放大至最少 80 x 25.");
    mvprintw(2, 0, "(now %d x %d)", COLS, LINES);
    refresh();
    const int input = ReadByte(stdscr, KeyWaitMilliseconds);  // KEY_RESIZE updates LINES and COLS
    // Keys typed meanwhile are kept for the screen that waits for them.
    if (input >= 0 && input <= 0xFF) keys_.Feed(static_cast<unsigned char>(input));
  }
  erase();
  refresh();
  clearok(curscr, TRUE);
  touchwin(window_);
  Flush();
}

void TerminalConsole::PlaceCursor() { wmove(window_, row_ - 1, column_ - 1); }

void TerminalConsole::Flush() {
  PlaceCursor();
  prefresh(window_, 0, 0, 0, 0, ScreenRows - 1, ScreenColumns - 1);
}

void TerminalConsole::ClearScreen() {
  wattr_set(window_, A_NORMAL, static_cast<short>(colour_ + 1), nullptr);
  werase(window_);
  column_ = 1;
  row_ = 1;
}

void TerminalConsole::MoveCursor(int column, int row) {
  if (column < 1 || column > ScreenColumns || row < 1 || row > ScreenRows) return;
  column_ = column;
  row_ = row;
}

void TerminalConsole::SetColour(int colour) { colour_ = colour & 0x0F; }

void TerminalConsole::NextRow() {
  column_ = 1;
  if (++row_ > ScreenRows) {
    scrollok(window_, TRUE);
    wscrl(window_, 1);
    scrollok(window_, FALSE);
    row_ = ScreenRows;
  }
}

void TerminalConsole::PutCell(int column, int row, wchar_t wide) {
  wchar_t text[2] = {wide, L'\0'};
  cchar_t cell;
  attr_t attributes = (!manyColours_ && colour_ >= 8) ? A_BOLD : A_NORMAL;
  setcchar(&cell, text, attributes, static_cast<short>(colour_ + 1), nullptr);
  // The bottom right cell is written but the cursor cannot move past it; that is expected.
  mvwadd_wch(window_, row - 1, column - 1, &cell);
}

void TerminalConsole::PutGlyph(std::string_view glyph) {
  int width = GlyphWidth(glyph);
  if (width == 1) {
    PutCell(column_, row_, static_cast<wchar_t>(glyph[0]));
  } else {
    if (column_ == ScreenColumns) {
      PutCell(column_, row_, L' ');
      NextRow();
    }
    wchar_t wide = static_cast<wchar_t>(GlyphCodePoint(glyph));
    int cells = wcwidth(wide);
    if (cells == 2) {
      PutCell(column_, row_, wide);
    } else {
      // A character the terminal draws one cell wide (or cannot draw) still takes its two
      // cells, so that the columns stay where the screens put them.
      PutCell(column_, row_, cells == 1 ? wide : L'?');
      PutCell(column_ + 1, row_, L' ');
    }
  }
  column_ += width;
  if (column_ > ScreenColumns) NextRow();
}

void TerminalConsole::WriteText(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    std::string_view glyph = NextGlyph(utf8, pos);
    if (glyph == "\a") {
      beep();
    } else if (glyph == "\n") {
      NextRow();
    } else if (glyph.size() == 1 && static_cast<unsigned char>(glyph[0]) < 0x20) {
      // Other control characters take no cell.
    } else {
      PutGlyph(glyph);
    }
  }
}

void TerminalConsole::WriteLineBreak() { NextRow(); }

int TerminalConsole::ReadByte(WINDOW* from, int waitMilliseconds) {
  wtimeout(from, waitMilliseconds);
  const auto before = std::chrono::steady_clock::now();
  const int input = wgetch(from);
  if (input != ERR) {
    fastErrors_ = 0;
    return input;
  }
  if (TerminalGone()) EndNow();
  // A wait that came back long before its time, again and again, has no terminal behind it.
  if (waitMilliseconds >= KeyWaitMilliseconds) {
    const auto waited = std::chrono::steady_clock::now() - before;
    if (waited >= std::chrono::milliseconds(waitMilliseconds / 4)) {
      fastErrors_ = 0;
    } else if (++fastErrors_ > FastErrorsMeaningHangUp) {
      EndNow();
    }
  }
  return ERR;
}

bool TerminalConsole::ReadInput(int waitMilliseconds) {
  const int input = ReadByte(window_, waitMilliseconds);
  if (input == ERR) return false;
  if (input == KEY_RESIZE) {
    HandleResize();
  } else if (input >= 0 && input <= 0xFF) {
    keys_.Feed(static_cast<unsigned char>(input));
  }
  return true;
}

TerminalKey TerminalConsole::WaitKey() {
  Flush();
  while (!keys_.HasKey()) {
    if (EndRequested()) EndNow();
    const bool sequenceOpen = keys_.Pending();
    if (!ReadInput(sequenceOpen ? KeySequenceReader::EscapeWaitMilliseconds : KeyWaitMilliseconds) && sequenceOpen) {
      keys_.Timeout();
    }
  }
  return keys_.TakeKey();
}

bool TerminalConsole::KeyWaiting() {
  if (EndRequested()) return true;
  Flush();
  // Every byte counts, also the first of a sequence still arriving.
  while (!keys_.HasKey() && !keys_.Pending()) {
    if (!ReadInput(0)) return false;
  }
  return true;
}

int TerminalConsole::ReadKeyCode() {
  for (;;) {
    const TerminalKey key = WaitKey();
    // Keys without a code (shifted function keys and the like) are passed over; a NUL
    // (Ctrl-Space) opens a two-code key, so the code after it is the answer.
    if (key.kind == TerminalKey::Kind::Unknown || key.code == 0) continue;
    return key.code;
  }
}

std::string TerminalConsole::ReadLineText() {
  LineEditor editor(*this);
  for (;;) {
    const TerminalKey key = WaitKey();
    // Extended and unknown keys, and bytes that are no character, type nothing.
    if (key.kind != TerminalKey::Kind::Character) continue;
    if (key.code == keycode::Enter) {
      std::string line = editor.Finish();
      Flush();
      return line;
    }
    if (key.code == keycode::Backspace) {
      editor.Backspace();
      Flush();
      continue;
    }
    if (key.code < 0x20) continue;
    editor.Type(key.text);
    Flush();
  }
}

std::unique_ptr<TextOutput> TerminalConsole::OpenOutputText(const std::string& name) {
  // The file system holds names in the locale's bytes, as the user's other programs write them.
  if (name.empty()) return OpenPrinterSink();
  return OpenFileSink(LocalTextOf(name, charset_), name);
}

CalendarDate TerminalConsole::SystemDate() const { return TodayInHongKong(); }

}  // namespace tavoli
