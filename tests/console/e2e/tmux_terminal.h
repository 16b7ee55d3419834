#pragma once
// A pseudo-terminal of a given size running one command, driven through a private tmux server:
// keys go in, the rendered screen (with or without its colours) comes out.
#include <string>
#include <vector>

namespace tavoli::e2e {

class TmuxTerminal {
 public:
  // command runs under /bin/sh in a detached session of columns x rows; the status line is off.
  TmuxTerminal(const std::string& command, int columns, int rows);
  ~TmuxTerminal();
  TmuxTerminal(const TmuxTerminal&) = delete;
  TmuxTerminal& operator=(const TmuxTerminal&) = delete;

  // Type sends text literally ("1998", "\r" for ENTER); Press sends one key by its tmux name
  // (Enter, Escape, NPage, PPage, Up, Down, Left, F1, C-c).
  void Type(const std::string& text);
  void Press(const std::string& keyName);
  // Sends raw bytes given as hex pairs ("ff 35"), whatever they mean.
  void SendBytes(const std::string& hexBytes);
  // The screen's rows as text.
  std::string Screen();
  // The screen with its SGR colour sequences.
  std::string ColouredScreen();
  // Waits until the screen shows text; false after timeoutSeconds.
  bool WaitFor(const std::string& text, double timeoutSeconds = 20);
  // Waits until text is gone from the screen.
  bool WaitForNo(const std::string& text, double timeoutSeconds = 20);
  // A tmux format variable of the pane (alternate_on, cursor_flag, pane_pid...).
  std::string PaneValue(const std::string& format);
  void Resize(int columns, int rows);

 private:
  std::string Tmux(const std::vector<std::string>& arguments);
  std::string socket_;
};

// The standard output and exit code of a command run under /bin/sh.
struct CommandResult {
  std::string output;
  int exitCode = -1;
};
CommandResult RunCommand(const std::string& command);

// Single-quotes text for /bin/sh.
std::string ShellQuoted(const std::string& text);

}  // namespace tavoli::e2e
