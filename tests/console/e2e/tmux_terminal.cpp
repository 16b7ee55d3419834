#include "tmux_terminal.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace tavoli::e2e {

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  return quoted + "'";
}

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

namespace {
int sessionsStarted = 0;
}

TmuxTerminal::TmuxTerminal(const std::string& command, int columns, int rows)
    : socket_("tavoli-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++sessionsStarted)) {
  Tmux({"-f", "/dev/null", "new-session", "-d", "-x", std::to_string(columns), "-y", std::to_string(rows),
        command, ";", "set-option", "-g", "status", "off"});
}

TmuxTerminal::~TmuxTerminal() { Tmux({"kill-server"}); }

std::string TmuxTerminal::Tmux(const std::vector<std::string>& arguments) {
  std::string command = std::string(TAVOLI_TMUX_PROGRAM) + " -L " + socket_;
  for (const std::string& argument : arguments) command += " " + ShellQuoted(argument);
  return RunCommand(command + " 2>/dev/null").output;
}

void TmuxTerminal::Type(const std::string& text) { Tmux({"send-keys", "-t", "0", "-l", "--", text}); }

void TmuxTerminal::Press(const std::string& keyName) { Tmux({"send-keys", "-t", "0", keyName}); }

void TmuxTerminal::SendBytes(const std::string& hexBytes) {
  std::vector<std::string> arguments = {"send-keys", "-t", "0", "-H"};
  std::size_t pos = 0;
  while ((pos = hexBytes.find_first_not_of(' ', pos)) != std::string::npos) {
    const std::size_t end = hexBytes.find(' ', pos);
    arguments.push_back(hexBytes.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
    pos = end;
  }
  Tmux(arguments);
}

std::string TmuxTerminal::Screen() { return Tmux({"capture-pane", "-p", "-t", "0"}); }

std::string TmuxTerminal::ColouredScreen() { return Tmux({"capture-pane", "-p", "-e", "-t", "0"}); }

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

}  // namespace tavoli::e2e
