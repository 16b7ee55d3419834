// Compiling the selected year below the start screen: the percentage line and a key that abandons.
#include "console/screens/compile_step.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "console/terminal/memory_console.h"

namespace tavoli {
namespace {

TEST(CompileStepTest, ShowsProgressBelowTheStartScreen) {
  MemoryConsole console;
  ProgramValues values;
  values.almanac.selectedYear = 1998;
  console.MoveCursor(1, 14);
  ASSERT_TRUE(CompileStep(console, values));
  EXPECT_EQ(console.Screen().RowText(14), "編曆進行中, 請稍候...");
  EXPECT_EQ(console.Screen().RowText(15), "如你想在中途跳出, 請按一鍵.");
  EXPECT_EQ(console.Screen().RowText(16), "已完成編曆之百分比: 100%");
  EXPECT_EQ(console.Screen().ColourAt(1, 14), colour::LightBlue);
  EXPECT_EQ(console.Screen().ColourAt(1, 16), colour::LightBlue);
  EXPECT_EQ(console.Colour(), colour::LightGrey);
  EXPECT_EQ(values.almanac.lastLunation, 15);
  EXPECT_GT(console.KeyWaitingPolls(), 0);
}

// A terminal that takes its time over every refresh, so that the compile lasts long enough for
// every percentage to reach it and for several looks at the keyboard.
class SlowTerminal : public MemoryConsole {
 public:
  void Flush() override { std::this_thread::sleep_for(RefreshInterval + std::chrono::milliseconds(1)); }
};

// Keeps the percentage line every time the compile step sends it to the terminal.
template <typename Terminal>
class PercentageWatch : public Terminal {
 public:
  void Flush() override {
    Terminal::Flush();
    const std::string line = this->Screen().RowText(16);
    if (!line.empty()) shown.push_back(line);
  }
  std::vector<std::string> shown;
};

TEST(CompileStepTest, PercentageClimbsToFiftyInTheFirstPassAndToAHundredInTheSecond) {
  PercentageWatch<SlowTerminal> console;
  ProgramValues values;
  values.almanac.selectedYear = 1998;
  console.MoveCursor(1, 14);
  ASSERT_TRUE(CompileStep(console, values));
  // 33 terms a pass, at Round((pass * 32 + l) * 100 / 64); the line is refreshed only when its
  // value changes, so the 50 % that ends the first pass and begins the second shows once.
  ASSERT_EQ(console.shown.size(), 65u);
  const std::string label = "已完成編曆之百分比: ";
  EXPECT_EQ(console.shown[0], label + "  0%");
  EXPECT_EQ(console.shown[1], label + "  2%");  // 1.5625 rounds up
  EXPECT_EQ(console.shown[32], label + " 50%");
  EXPECT_EQ(console.shown[33], label + " 52%");
  EXPECT_EQ(console.shown[64], label + "100%");
}

TEST(CompileStepTest, AFastTerminalGetsTheFirstAndLastPercentageAndAtMostOneEveryFewMilliseconds) {
  PercentageWatch<MemoryConsole> console;
  ProgramValues values;
  values.almanac.selectedYear = 1998;
  console.MoveCursor(1, 14);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(CompileStep(console, values));
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_GE(console.shown.size(), 2u);
  EXPECT_EQ(console.shown.front(), "已完成編曆之百分比:   0%");
  EXPECT_EQ(console.shown.back(), "已完成編曆之百分比: 100%");
  EXPECT_LE(console.shown.size(), 2 + took / RefreshInterval);
}

TEST(CompileStepTest, AKeyPressedDuringTheCompileAbandonsIt) {
  SlowTerminal console;
  ProgramValues values;
  values.almanac.selectedYear = 1998;
  console.MoveCursor(1, 14);
  console.PressKeyAfterPolls('x', 3);
  EXPECT_FALSE(CompileStep(console, values));
  EXPECT_EQ(console.KeyWaitingPolls(), 4);
  EXPECT_EQ(console.Colour(), colour::LightGrey);
  EXPECT_EQ(console.KeysLeft(), 1);  // the key is left unread
  EXPECT_TRUE(console.Screen().RowText(16).starts_with("已完成編曆之百分比:"));
  EXPECT_NE(console.Screen().RowText(16), "已完成編曆之百分比: 100%");
}

TEST(CompileStepTest, LooksForAKeyAtOnceAndThenAtMostEveryFewMilliseconds) {
  MemoryConsole console;
  ProgramValues values;
  values.almanac.selectedYear = 1998;
  console.MoveCursor(1, 14);
  console.PressKeyAfterPolls('x', 0);
  EXPECT_FALSE(CompileStep(console, values));  // a key typed ahead stops it at its first step
  EXPECT_EQ(console.KeyWaitingPolls(), 1);

  MemoryConsole quiet;
  quiet.MoveCursor(1, 14);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(CompileStep(quiet, values));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(quiet.KeyWaitingPolls(), 1);
  EXPECT_LE(quiet.KeyWaitingPolls(), 1 + took / KeyPollInterval);
}

}  // namespace
}  // namespace tavoli
