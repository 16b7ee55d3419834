#pragma once
// The start screen: the program's title and sources, and the prompt that settles selectedYear.
#include <string>
#include <string_view>

#include "console/terminal/console_layer.h"
#include "console/screens/program_values.h"

namespace tavoli {

inline constexpr std::string_view ProgramTitle = "Tavoli (中文 4.13 版)";
// "作者: Varnoke, 一九九八年九月二十七日": the author's credit with this program's date.
std::string AuthorLine();

// Shows the start screen until a year is accepted (then rows 1 to 13 are written and the cursor
// is on row 14) and answers true; answers false when "q" or "Q" ends the program.
bool StartScreen(ConsoleLayer& console, ProgramValues& values);

}  // namespace tavoli
