// What every console offers above its own cells: numbers, decimals, brightening and the screen output.
#include "console/terminal/console_layer.h"

#include <gtest/gtest.h>

#include "console/terminal/memory_console.h"

namespace tavoli {
namespace {

// Exercises the shared writing helpers through MemoryConsole, whose cells, cursor and colour can
// be read back after a call. Each case gets a fresh console, so writing begins at row 1, column 1.
// A width is a minimum: a number that needs more cells is written whole.
TEST(WriteNumberTest, RightAlignsInItsWidth) {
  struct Case {
    long long value;
    int width;
    const char* text;
  };
  for (const Case& c : {Case{-3, 2, "-3"}, Case{5, 2, " 5"}, Case{2026, 5, " 2026"}, Case{11000, 2, "11000"},
                        Case{-5, 0, "-5"}, Case{0, 3, "  0"}}) {
    MemoryConsole console;
    console.WriteNumber(c.value, c.width);
    // The cursor stands just after the last cell written, so the comparison includes the padding:
    // 2026 in width 5 leaves it at column 6, and five cells are read.
    EXPECT_EQ(console.Screen().Text(1, 1, console.CursorColumn() - 1), c.text);
  }
}

TEST(WriteDecimalTest, KeepsTheDigitsAskedFor) {
  MemoryConsole console;
  console.WriteDecimal(2.84L, 2, 1);
  console.WriteText("|");
  console.WriteDecimal(63.05L, 6, 3);
  EXPECT_EQ(console.Screen().RowText(1), "2.8|63.050");
}

TEST(ConsoleLayerTest, BrightenLightsOnlyTheDarkColours) {
  MemoryConsole console;
  console.SetColour(colour::LightGrey);
  console.Brighten();
  EXPECT_EQ(console.Colour(), colour::White);
  console.SetColour(colour::LightCyan);
  console.Brighten();
  EXPECT_EQ(console.Colour(), colour::LightCyan);
}

TEST(OutputTextTest, ScreenOutputWritesOnTheConsole) {
  MemoryConsole console;
  auto output = console.OpenScreenOutput();
  output->WriteText("公元");
  output->WriteLineBreak();
  output->WriteText("x");
  EXPECT_TRUE(output->Close());
  EXPECT_EQ(console.Screen().RowText(1), "公元");
  EXPECT_EQ(console.Screen().RowText(2), "x");
}

}  // namespace
}  // namespace tavoli
