#pragma once
// Whether the terminal that TERM names can run the screens at all.

namespace tavoli {

// True when TERM names a terminal description with cursor addressing. Asked before the screen
// is set up: ncurses' newterm leaves memory behind when it fails, and accepts a terminal such as
// "dumb" that cannot place the cursor.
bool TerminalCanPlaceCursor();

}  // namespace tavoli
