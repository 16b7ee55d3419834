#pragma once
// The year screen's one-key menu and the program's loop around it.
#include "console/terminal/console_layer.h"
#include "console/screens/program_values.h"

namespace tavoli {

enum class MenuOutcome {
  RedrawYearScreen,  // draw the year screen again, without compiling
  StartScreen,       // back to the start screen (it shows a stepped year or asks for one)
  EndProgram,
};

// Acts on values.menuKey: opens its screen or steps the year, and says where to go next.
MenuOutcome DispatchMenuKey(ConsoleLayer& console, ProgramValues& values);

// The whole program on this console: start screen, compile, year screen and menu, until the
// user ends it.
void RunTavolid(ConsoleLayer& console);

}  // namespace tavoli
