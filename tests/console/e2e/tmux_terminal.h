#pragma once
// A pseudo-terminal of a given size running one command, driven through a private tmux server
// whose socket lives in the test's scratch directory: keys go in, the rendered screen (with or
// without its colours) comes out. Closing it ends every program running in it and waits for
// each before the server goes, so that no program ever sees its terminal vanish unless a test
// asks for exactly that (HangUp).
#include <string>
#include <vector>

namespace tavoli::e2e {

class TmuxTerminal {
 public:
  // command runs under /bin/sh in a detached session of columns x rows; the status line is off.
  // The server's socket is made in socketDirectory.
  TmuxTerminal(const std::string& command, int columns, int rows, const std::string& socketDirectory);
  // Close.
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
  // The process the pane's shell runs now (the program under test), or 0.
  int ProgramPid();

  // Ends every process in the pane (SIGTERM, SIGKILL after a while), waits for each, then stops
  // the server. Safe to call again.
  void Close();
  // Closes the terminal under whatever runs in it: the server goes at once.
  void HangUp();

 private:
  std::string Tmux(const std::vector<std::string>& arguments);
  std::string socket_;
  int panePid_ = 0;
  int serverPid_ = 0;
  bool closed_ = false;
};

// The standard output and exit code of a command run under /bin/sh.
struct CommandResult {
  std::string output;
  int exitCode = -1;
};
CommandResult RunCommand(const std::string& command);

// Single-quotes text for /bin/sh.
std::string ShellQuoted(const std::string& text);

// The children of a process (none once it has ended).
std::vector<int> ChildrenOf(int pid);
// True once the process has ended (gone, or a zombie waiting for its parent).
bool ProcessEnded(int pid);
// Waits up to timeoutSeconds for the process to end.
bool WaitForEnd(int pid, double timeoutSeconds);
// Sends SIGTERM, then SIGKILL when it has not ended after timeoutSeconds, and waits for the end.
void EndProcess(int pid, double timeoutSeconds = 10);

}  // namespace tavoli::e2e
