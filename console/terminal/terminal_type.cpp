/*
 * Loads the terminal description, looks up its cursor addressing string and frees the description
 * again.
 */
#include "console/terminal/terminal_type.h"

#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <unistd.h>

namespace tavoli {

bool TerminalCanPlaceCursor() {
  int status = 0;
  // With a status pointer, setupterm returns its error instead of printing it and exiting.
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return false;
  const char* cursorAddress = tigetstr("cup");
  const bool usable = cursorAddress != nullptr && cursorAddress != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  return usable;
}

}  // namespace tavoli
