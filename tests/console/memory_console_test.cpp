// The in-memory screen the screens run on in the tests: cells, wrapping, keys and outputs.
#include "console/terminal/memory_console.h"

#include <gtest/gtest.h>

namespace tavoli {
namespace {

TEST(ConsoleLayerTest, ChineseTakesTwoCellsAndColoursStick) {
  MemoryConsole console;
  console.SetColour(colour::LightRed);
  console.WriteText("閏五月");
  console.SetColour(colour::Green);
  console.WriteText("x");
  // Three Chinese characters fill cells 1 to 6 and the x fills cell 7, which leaves the cursor on
  // 8.
  EXPECT_EQ(console.CursorColumn(), 8);
  EXPECT_EQ(console.Screen().At(1, 1).glyph, "閏");
  // A wide glyph is stored in its left cell and its right cell holds an empty string, but both
  // carry the colour: cell 6 is the right half of 月.
  EXPECT_EQ(console.Screen().At(2, 1).glyph, "");
  EXPECT_EQ(console.Screen().ColourAt(6, 1), colour::LightRed);
  EXPECT_EQ(console.Screen().ColourAt(7, 1), colour::Green);
  // Writing over the second half of 閏 leaves a blank in its first half.
  console.MoveCursor(2, 1);
  console.WriteText("-");
  EXPECT_EQ(console.Screen().RowText(1), " -五月x");
}

TEST(ConsoleLayerTest, WrapsAtTheRowEndAndScrollsBelowRow25) {
  MemoryConsole console;
  console.MoveCursor(79, 1);
  console.WriteText("abc");
  // Index 78 of the row text is column 79, so a and b fill the last two columns and c wraps.
  EXPECT_EQ(console.Screen().RowText(1).substr(78), "ab");
  EXPECT_EQ(console.Screen().RowText(2), "c");
  // A Chinese character never straddles two rows.
  console.MoveCursor(80, 3);
  console.WriteText("年");
  EXPECT_EQ(console.Screen().RowText(4), "年");

  console.MoveCursor(1, 25);
  console.WriteText("last");
  console.WriteLineBreak();
  // A line break on row 25 moves the text instead of the cursor: row 25 goes to 24, and the c
  // written on row 2 goes to row 1.
  EXPECT_EQ(console.CursorRow(), 25);
  EXPECT_EQ(console.Screen().RowText(24), "last");
  EXPECT_EQ(console.Screen().RowText(1), "c");
  // Writing the last cell of row 25 scrolls at once; 79 cells do not.
  console.MoveCursor(1, 25);
  console.WriteBlanks(79);
  EXPECT_EQ(console.Screen().RowText(24), "last");
  // The blanks left the cursor on column 80, so this one character fills the row and triggers the
  // scroll.
  console.WriteText("z");
  EXPECT_EQ(console.Screen().RowText(23), "last");
}

TEST(ConsoleLayerTest, MoveOutsideTheScreenIsIgnoredAndClearHomes) {
  MemoryConsole console;
  console.MoveCursor(10, 5);
  console.MoveCursor(81, 5);
  console.MoveCursor(10, 26);
  console.MoveCursor(0, 1);
  // Each of the three moves has one coordinate just outside 1 to 80 or 1 to 25, and the other
  // coordinate must not be applied either.
  EXPECT_EQ(console.CursorColumn(), 10);
  EXPECT_EQ(console.CursorRow(), 5);
  console.WriteText("x");
  console.ClearScreen();
  EXPECT_EQ(console.Screen().RowText(5), "");
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorRow(), 1);
}

TEST(ConsoleLayerTest, BellRingsWithoutTakingACell) {
  MemoryConsole console;
  console.WriteText("\a這");
  EXPECT_EQ(console.Bells(), 1);
  EXPECT_EQ(console.Screen().RowText(1), "這");
}

TEST(ReadKeyCodeTest, ExtendedKeysGiveTheirSecondCode) {
  MemoryConsole console;
  console.PressExtendedKey(keycode::PageDown);
  console.Type("+");
  // One read takes the whole extended key and returns only its second code, so Page Down cannot be
  // told from a typed Q.
  EXPECT_EQ(console.ReadKeyCode(), 'Q');
  EXPECT_EQ(console.ReadKeyCode(), '+');
  EXPECT_FALSE(console.ScriptExhausted());
  // An empty script answers with Esc, and it is this extra read that sets the exhausted flag.
  EXPECT_EQ(console.ReadKeyCode(), keycode::Escape);
  EXPECT_TRUE(console.ScriptExhausted());
}

TEST(KeyWaitingTest, SeesAKeyOnlyOnceItIsPressedAndReadsNothing) {
  MemoryConsole console;
  console.PressKey('a');
  EXPECT_FALSE(console.KeyWaiting());  // pressed only when a screen reads it
  EXPECT_EQ(console.ReadKeyCode(), 'a');
  // Two polls find nothing and the third sees the key; the fourth shows that polling does not
  // consume it.
  console.PressKeyAfterPolls('x', 2);
  EXPECT_FALSE(console.KeyWaiting());
  EXPECT_FALSE(console.KeyWaiting());
  EXPECT_TRUE(console.KeyWaiting());
  EXPECT_TRUE(console.KeyWaiting());
  EXPECT_EQ(console.ReadKeyCode(), 'x');
}

TEST(OutputTextTest, LinesEndInCrLfAndFailuresAreReported) {
  MemoryConsole console;
  auto output = console.OpenOutputText("month.txt");
  output->SetColour(colour::Yellow);
  output->WriteText("公元");
  output->WriteNumber(1998, 5);
  output->WriteLineBreak();
  EXPECT_TRUE(output->Close());
  ASSERT_EQ(console.Outputs().size(), 1u);
  EXPECT_EQ(console.Outputs()[0].name, "month.txt");
  // The number is right-aligned in five cells, which gives the blank before 1998, and the colour
  // leaves no trace in the text.
  EXPECT_EQ(console.Outputs()[0].text, "公元 1998\r\n");
  EXPECT_TRUE(console.Outputs()[0].closed);

  console.FailOutputs(true);
  auto failing = console.OpenOutputText("");
  failing->WriteText("x");
  // Opening and writing give no sign of the failure here; it is checked on the result of Close.
  const Outcome<> closed = failing->Close();
  ASSERT_FALSE(closed);
  EXPECT_FALSE(closed.failure().message.empty());
}

}  // namespace
}  // namespace tavoli
