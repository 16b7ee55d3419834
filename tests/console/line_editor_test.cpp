// A typed line: echo in the current colour, backspace over ASCII and Chinese, the length limit.
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include "console/memory_console.h"

namespace tavoli {
namespace {

TEST(ReadLineTextTest, EchoesInTheCurrentColourWithBackspaceEditing) {
  MemoryConsole console;
  console.SetColour(colour::Yellow);
  console.WriteText("> ");
  console.Type("19x");
  console.PressKey(keycode::Backspace);
  console.TypeLine("98");
  EXPECT_EQ(console.ReadLineText(), "1998");
  EXPECT_EQ(console.Screen().RowText(1), "> 1998");
  EXPECT_EQ(console.Screen().ColourAt(3, 1), colour::Yellow);
  EXPECT_EQ(console.CursorRow(), 2);
  EXPECT_EQ(console.CursorColumn(), 1);
}

TEST(ReadLineTextTest, TakesChineseAndAtMost255Bytes) {
  MemoryConsole console;
  console.Type("甲子");
  console.PressKey(keycode::Backspace);
  console.TypeLine("");
  EXPECT_EQ(console.ReadLineText(), "甲");

  console.TypeLine(std::string(300, '7'));
  EXPECT_EQ(console.ReadLineText(), std::string(MaxLineLength, '7'));
}

}  // namespace
}  // namespace tavoli
