/*
 * Drives one program in a tmux pane by running a tmux command line for each action and reading
 * what it prints. The terminal's methods build argument lists, Tmux quotes them and RunCommand
 * passes the line to the shell. Process state comes from Linux's /proc: the constructor stores the
 * pids of pane and server, and closing polls until they have ended. Close ends the programs before
 * it calls HangUp, whose closed_ flag makes both act only once.
 */
#include "tmux_terminal.h"

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

namespace tavoli::e2e {

// A quote cannot be escaped inside single quotes, so each one closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'. Empty text becomes '', still one argument.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  return quoted + "'";
}

// exitCode is -1 when the pipe cannot be opened and when a signal ended the shell.
CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::vector<int> ChildrenOf(int pid) {
  std::vector<int> children;
  // Linux lists children under the thread that started them, so each task of the process is read.
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* directory = opendir(tasks.c_str());
  if (directory == nullptr) return children;
  while (const dirent* entry = readdir(directory)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream in(tasks + "/" + entry->d_name + "/children");
    int child = 0;
    while (in >> child) children.push_back(child);
  }
  closedir(directory);
  return children;
}

bool ProcessEnded(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The name in brackets may itself hold spaces or brackets, so the last ')' counts: in "7 (a) b)
  // S 1" the state S stands two characters after it.
  const std::size_t name = stat.rfind(')');
  if (!in || name == std::string::npos || name + 2 >= stat.size()) return true;
  const char state = stat[name + 2];
  return state == 'Z' || state == 'X';
}

bool WaitForEnd(int pid, double timeoutSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (!ProcessEnded(pid)) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

void EndProcess(int pid, double timeoutSeconds) {
  // kill with 0 or a negative pid would signal whole groups of processes.
  if (pid <= 0 || ProcessEnded(pid)) return;
  kill(pid, SIGTERM);
  if (WaitForEnd(pid, timeoutSeconds)) return;
  // SIGKILL cannot be handled, but the end still takes a moment, hence the second wait; the call
  // may last twice timeoutSeconds.
  kill(pid, SIGKILL);
  WaitForEnd(pid, timeoutSeconds);
}

namespace {
int sessionsStarted = 0;
}

// The counter gives each terminal of this test process its own socket, and so its own server. The
// quoted ';' passes the shell and reaches tmux as its command separator.
TmuxTerminal::TmuxTerminal(const std::string& command, int columns, int rows, const std::string& socketDirectory)
    : socket_(socketDirectory + "/tmux-" + std::to_string(++sessionsStarted)) {
  // The pane runs the command in bash whatever the user's shell: dash (a new user's shell on Debian)
  // ends itself at a Ctrl-C the program handles, and what follows the program would never run.
  Tmux({"-f", "/dev/null", "new-session", "-d", "-x", std::to_string(columns), "-y", std::to_string(rows),
        "/bin/bash", "-c", command, ";", "set-option", "-g", "status", "off"});
  // atoi turns an empty answer into 0, which Close and HangUp skip.
  panePid_ = std::atoi(PaneValue("pane_pid").c_str());
  serverPid_ = std::atoi(PaneValue("pid").c_str());
}

TmuxTerminal::~TmuxTerminal() { Close(); }

void TmuxTerminal::Close() {
  if (closed_) return;
  // The program first, then the pane's shell (or what it became at its end).
  if (panePid_ > 0) {
    // The children are listed while their parent lives; after its end they are no longer found
    // under its pid.
    for (int child : ChildrenOf(panePid_)) EndProcess(child);
    EndProcess(panePid_);
  }
  HangUp();
}

void TmuxTerminal::HangUp() {
  if (closed_) return;
  closed_ = true;
  Tmux({"kill-server"});
  if (serverPid_ > 0) WaitForEnd(serverPid_, 10);
}

// Error text and exit code are dropped, so a failed call shows only as empty output.
std::string TmuxTerminal::Tmux(const std::vector<std::string>& arguments) {
  std::string command = std::string(TAVOLI_TMUX_PROGRAM) + " -S " + ShellQuoted(socket_);
  for (const std::string& argument : arguments) command += " " + ShellQuoted(argument);
  return RunCommand(command + " 2>/dev/null").output;
}

// With -l a word such as Enter is typed, not pressed, and -- lets text begin with a dash.
void TmuxTerminal::Type(const std::string& text) { Tmux({"send-keys", "-t", "0", "-l", "--", text}); }

void TmuxTerminal::Press(const std::string& keyName) { Tmux({"send-keys", "-t", "0", keyName}); }

void TmuxTerminal::SendBytes(const std::string& hexBytes) {
  std::vector<std::string> arguments = {"send-keys", "-t", "0", "-H"};
  std::size_t pos = 0;
  while ((pos = hexBytes.find_first_not_of(' ', pos)) != std::string::npos) {
    const std::size_t end = hexBytes.find(' ', pos);
    arguments.push_back(hexBytes.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
    // After the last pair end is npos, and a search from there finds nothing, which ends the loop.
    pos = end;
  }
  Tmux(arguments);
}

std::string TmuxTerminal::Screen() { return Tmux({"capture-pane", "-p", "-t", "0"}); }

std::string TmuxTerminal::ColouredScreen() { return Tmux({"capture-pane", "-p", "-e", "-t", "0"}); }

// The text must lie within one row, since a newline separates the rows.
bool TmuxTerminal::WaitFor(const std::string& text, double timeoutSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (std::chrono::steady_clock::now() < end) {
    if (Screen().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool TmuxTerminal::WaitForNo(const std::string& text, double timeoutSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (std::chrono::steady_clock::now() < end) {
    if (Screen().find(text) == std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::string TmuxTerminal::PaneValue(const std::string& format) {
  std::string value = Tmux({"display-message", "-p", "-t", "0", "#{" + format + "}"});
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  return value;
}

void TmuxTerminal::Resize(int columns, int rows) {
  Tmux({"resize-window", "-t", "0", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

int TmuxTerminal::ProgramPid() {
  const std::vector<int> children = ChildrenOf(panePid_);
  return children.empty() ? 0 : children.front();
}

}  // namespace tavoli::e2e
