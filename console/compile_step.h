#pragma once
// Compiling SelectedYear below the start screen, with its percentage line; a key pressed during
// the compilation ends the program.
#include "console/console_layer.h"
#include "console/program_values.h"

namespace tavoli {

// Writes rows 14 to 16 and compiles values.almanac for its SelectedYear. Answers false when a
// key abandoned the compilation (the colour is then light grey and the program ends).
bool CompileStep(ConsoleLayer& console, ProgramValues& values);

}  // namespace tavoli
