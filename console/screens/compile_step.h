#pragma once
// Compiling selectedYear below the start screen, with its percentage line; a key pressed during
// the compilation ends the program.
#include <chrono>

#include "console/terminal/console_layer.h"
#include "console/screens/program_values.h"

namespace tavoli {

// The compilation looks for a key at its first step and then at most this often.
inline constexpr std::chrono::milliseconds KeyPollInterval{5};
// The percentage line reaches the terminal at its first value, then at most this often, and at
// 100 %.
inline constexpr std::chrono::milliseconds RefreshInterval{5};

// Writes rows 14 to 16 and compiles values.almanac for its selectedYear. Answers false when a
// key abandoned the compilation (the colour is then light grey and the program ends).
bool CompileStep(ConsoleLayer& console, ProgramValues& values);

}  // namespace tavoli
