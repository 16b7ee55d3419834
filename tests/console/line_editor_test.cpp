// A typed line: echo in the current colour, backspace over ASCII and Chinese, the length limit.
#include "console/terminal/line_editor.h"

#include <gtest/gtest.h>

#include "console/terminal/memory_console.h"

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

// Found by the line editor fuzzer: a Chinese character typed in column 80 starts the next row,

// and backspace over it must come back to column 80, not one cell short.

TEST(ReadLineTextTest, BackspaceOverAChineseCharacterMovedToTheNextRow) {
  MemoryConsole console;
  console.MoveCursor(79, 1);
  console.Type("a甲");
  console.PressKey(keycode::Backspace);
  console.PressKey(keycode::Backspace);
  console.TypeLine("b");
  EXPECT_EQ(console.ReadLineText(), "b");
  EXPECT_EQ(console.Screen().At(79, 1).glyph, "b");
  EXPECT_EQ(console.Screen().RowText(2), "");
}

// Found by the whole-program fuzzer: a lead byte took the line feeds after it as its own and

// echoed them as line breaks.

TEST(ReadLineTextTest, ABrokenCharacterTakesNoKeyAfterIt) {
  MemoryConsole console;
  console.Type("\xe5\n\n5");
  console.PressKey(keycode::Enter);
  EXPECT_EQ(console.ReadLineText(), "\xe5" "5");
  EXPECT_EQ(console.CursorRow(), 2);
  EXPECT_EQ(console.Scrolls(), 0);
}

TEST(LineEditorTest, BackspaceTakesBackOneCharacterEvenWhenBroken) {
  MemoryConsole console;
  LineEditor editor(console);
  editor.Type("\xe5");  // a lead byte alone, then a stray continuation byte
  editor.Type("\x80");
  editor.Backspace();
  EXPECT_EQ(console.CursorColumn(), 3);
  EXPECT_EQ(editor.Finish(), "\xe5");
}

}  // namespace
}  // namespace tavoli
