#include "console/screens/compile_step.h"

#include <optional>

#include "almanac/compile_year.h"

namespace tavoli {

namespace {

using Clock = std::chrono::steady_clock;

// Lets a costly call through the first time and then once an interval has passed since the last.
class Throttle {
 public:
  explicit Throttle(std::chrono::milliseconds interval) : interval_(interval) {}
  bool Due(Clock::time_point now) const { return !last_ || now - *last_ >= interval_; }
  void Passed(Clock::time_point now) { last_ = now; }

 private:
  std::chrono::milliseconds interval_;
  std::optional<Clock::time_point> last_;
};

// What the compilation's progress reaches of the console: the percentage line written when its
// value changes but sent to the terminal at most every RefreshInterval (and at its end), and a
// look at the keyboard at most every KeyPollInterval. Both are system calls on a real terminal,
// while a term search takes microseconds: done at every step, they would cost many times the
// compilation itself.
struct ProgressDisplay {
  ConsoleLayer& console;
  int shown = -1;
  Throttle flushes{RefreshInterval};
  Throttle polls{KeyPollInterval};
};

void ShowPercentage(void* context, int percent) {
  auto& display = *static_cast<ProgressDisplay*>(context);
  if (percent == display.shown) return;
  display.shown = percent;
  ConsoleLayer& console = display.console;
  console.MoveCursor(1, 16);
  console.SetColour(colour::LightBlue);
  console.WriteText("已完成編曆之百分比: ");
  console.WriteNumber(percent, 3);
  console.WriteText("%");
  const auto now = Clock::now();
  if (percent < 100 && !display.flushes.Due(now)) return;
  console.Flush();
  display.flushes.Passed(now);
}

// The waiting key is left unread: it only ends the program.
bool KeyPressed(void* context) {
  auto& display = *static_cast<ProgressDisplay*>(context);
  const auto now = Clock::now();
  if (!display.polls.Due(now)) return false;
  display.polls.Passed(now);
  return display.console.KeyWaiting();
}

}  // namespace

bool CompileStep(ConsoleLayer& console, ProgramValues& values) {
  console.SetColour(colour::LightBlue);
  console.WriteText("編曆進行中, 請稍候...");
  console.WriteLineBreak();
  console.WriteText("如你想在中途跳出, 請按一鍵.");
  console.Flush();
  ProgressDisplay display{console};
  CompileProgress progress;
  progress.report = ShowPercentage;
  progress.shouldStop = KeyPressed;
  progress.context = &display;
  const bool compiled = CompileYear(values.almanac, progress);
  console.SetColour(colour::LightGrey);
  return compiled;
}

}  // namespace tavoli
