// Tavolid: the Chinese calendar almanac on an 80 x 25 text console.
#include <cstdio>
#include <string>

#include "console/screens/main_menu.h"
#include "console/terminal/terminal_console.h"

int main() {
  std::string whyNot;
  std::unique_ptr<tavoli::TerminalConsole> console = tavoli::TerminalConsole::Open(whyNot);
  if (!console) {
    std::fprintf(stderr, "%s\n", whyNot.c_str());
    return 1;
  }
  tavoli::RunTavolid(*console);
  console->Flush();
  return 0;
}
