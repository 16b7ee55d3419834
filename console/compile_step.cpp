/*
 * Runs the year's compilation with two callbacks that get the console through a void pointer, one
 * drawing progress and one asking whether to stop.
 */
#include "console/compile_step.h"

#include "almanac/compile_year.h"

namespace tavoli {

namespace {

void ShowPercentage(void* context, int percent) {
  auto& console = *static_cast<ConsoleLayer*>(context);
  console.MoveCursor(1, 16);
  console.SetColour(colour::LightBlue);
  console.WriteText("已完成編曆之百分比: ");
  // The width of 3 keeps the "%" in one place from 5 to 100 as the line is overwritten.
  console.WriteNumber(percent, 3);
  console.WriteText("%");
  console.Flush();
}

// The waiting key is left unread: it only ends the program.
bool KeyPressed(void* context) { return static_cast<ConsoleLayer*>(context)->KeyWaiting(); }

}  // namespace

bool CompileStep(ConsoleLayer& console, ProgramValues& values) {
  console.SetColour(colour::LightBlue);
  console.WriteText("編曆進行中, 請稍候...");
  console.WriteLineBreak();
  console.WriteText("如你想在中途跳出, 請按一鍵.");
  console.Flush();
  CompileProgress progress;
  progress.report = ShowPercentage;
  progress.shouldStop = KeyPressed;
  // Both callbacks cast this back to ConsoleLayer*, so it must point to exactly that type.
  progress.context = &console;
  const bool compiled = CompileYear(values.almanac, progress);
  console.SetColour(colour::LightGrey);
  return compiled;
}

}  // namespace tavoli
