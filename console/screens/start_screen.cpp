/*
 * Draws the heading and settles selectedYear, either from what the user types or from a step
 * already made at the year screen. A refused entry goes round the loop, which clears the screen
 * and asks afresh; an accepted year is shown in its era form and ends the loop. ProgramValues
 * carries the state between calls: yearStepped chooses the path and yearText keeps the last entry.
 */
#include "console/screens/start_screen.h"

#include "almanac/credits.h"
#include "almanac/text_format.h"
#include "console/terminal/parse_integer.h"

namespace tavoli {

namespace {

void WriteLine(ConsoleLayer& console, std::string_view text) {
  console.WriteText(text);
  console.WriteLineBreak();
}

void WriteHeading(ConsoleLayer& console) {
  console.ClearScreen();
  console.SetColour(colour::LightCyan);
  WriteLine(console, ProgramTitle);
  console.SetColour(colour::LightGreen);
  WriteLine(console, AuthorLine());
  console.SetColour(colour::LightGrey);
  WriteLine(console, SourcesHeading);
  console.Brighten();
  for (std::string_view source : SourceLines) WriteLine(console, source);
  console.WriteLineBreak();
  console.SetColour(colour::LightRed);
  WriteLine(console, "謹以此程式送給我的學生.");
  console.SetColour(colour::Yellow);
  console.WriteLineBreak();
  WriteLine(console, "本程式只接受公元前 104 年 (AD -103) 至 公元 11000 年");
  console.WriteText("請輸入年份 (只按 'ENTER' 為系統年, 輸入 'Q' 結束) : ");
}

}  // namespace

std::string AuthorLine() { return std::string(AuthorCredit) + " 一九九八年九月二十七日"; }

bool StartScreen(ConsoleLayer& console, ProgramValues& values) {
  int& year = values.almanac.selectedYear;
  for (;;) {
    WriteHeading(console);
    const bool stepped = values.yearStepped;
    if (stepped) {
      // The stepped year is written after the prompt, where a typed one would stand. It skips the
      // range check below, since DispatchMenuKey steps only between FirstAlmanacYear and
      // LastAlmanacYear.
      console.WriteNumber(year, 0);
      console.WriteLineBreak();
    } else {
      values.yearText = console.ReadLineText();
    }
    if (values.yearText == "q" || values.yearText == "Q") return false;
    if (!stepped) {
      if (values.yearText.empty()) {
        // A clock set outside the range is refused as a typed year would be.
        if (!CompilableYear(values.systemYear)) continue;
        year = values.systemYear;
      } else {
        const int typed = ParseInteger(values.yearText);
        if (!CompilableYear(typed)) continue;
        year = typed;
      }
    }
    console.SetColour(colour::LightMagenta);
    console.WriteLineBreak();
    console.WriteText(EraYearText(year, 4, 2) + " 年");
    console.WriteLineBreak();
    // Cleared once the year is taken; left set, it would make DispatchMenuKey answer StartScreen
    // whatever key came next.
    values.yearStepped = false;
    return true;
  }
}

}  // namespace tavoli
