// Tavolid: the Chinese calendar almanac on an 80 x 25 text console.
#include <cstdio>
#include <string>

#include "console/screens/main_menu.h"
#include "console/terminal/terminal_console.h"

int main() {
  tavoli::Outcome<std::unique_ptr<tavoli::TerminalConsole>> opened = tavoli::TerminalConsole::Open();
  if (!opened) {
    std::fprintf(stderr, "%s\n", opened.failure().message.c_str());
    return 1;
  }
  const std::unique_ptr<tavoli::TerminalConsole> console = *std::move(opened);
  tavoli::RunTavolid(*console);
  console->Flush();
  return 0;
}
