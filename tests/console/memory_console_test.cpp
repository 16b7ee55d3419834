// The console layer's operations as the screens rely on them, on the in-memory screen.
#include "console/memory_console.h"

#include <gtest/gtest.h>

#include "console/line_editor.h"
#include "console/utf8_glyphs.h"

namespace tavoli {
namespace {

// The width is a minimum: the sign counts towards it, so -3 fills a width of 2, while 11000 in a
// width of 2 keeps its five digits instead of being cut.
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
    // The cursor starts in column 1 and stops one past the last cell written, so this reads
    // exactly the cells used. " 2026" leaves it in column 6 and five cells are compared, leading
    // blank included.
    EXPECT_EQ(console.Screen().Text(1, 1, console.CursorColumn() - 1), c.text);
  }
}

TEST(WriteDecimalTest, KeepsTheDigitsAskedFor) {
  MemoryConsole console;
  // "2.8" needs three cells and spills over the width of 2, whereas "63.050" fills its width of 6
  // exactly. The bar between them would show stray padding on either side.
  console.WriteDecimal(2.84L, 2, 1);
  console.WriteText("|");
  console.WriteDecimal(63.05L, 6, 3);
  EXPECT_EQ(console.Screen().RowText(1), "2.8|63.050");
}

TEST(ConsoleLayerTest, ChineseTakesTwoCellsAndColoursStick) {
  MemoryConsole console;
  console.SetColour(colour::LightRed);
  console.WriteText("閏五月");
  console.SetColour(colour::Green);
  console.WriteText("x");
  // Three characters of two cells fill columns 1 to 6 and the x takes column 7. Column 6, checked
  // below, is the second half of 月 and carries the same colour as the first.
  EXPECT_EQ(console.CursorColumn(), 8);
  EXPECT_EQ(console.Screen().At(1, 1).glyph, "閏");
  // The second cell of a wide character holds an empty glyph, which tells it apart from a blank.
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
  // Only columns 79 and 80 are left, so a and b fill them and c opens row 2.
  console.WriteText("abc");
  EXPECT_EQ(console.Screen().RowText(1).substr(78), "ab");
  EXPECT_EQ(console.Screen().RowText(2), "c");
  // A Chinese character never straddles two rows.
  console.MoveCursor(80, 3);
  console.WriteText("年");
  EXPECT_EQ(console.Screen().RowText(4), "年");

  console.MoveCursor(1, 25);
  console.WriteText("last");
  // A line break on row 25 moves the whole screen up one row: "last" goes to row 24 and the c of
  // row 2 to row 1.
  console.WriteLineBreak();
  EXPECT_EQ(console.CursorRow(), 25);
  EXPECT_EQ(console.Screen().RowText(24), "last");
  EXPECT_EQ(console.Screen().RowText(1), "c");
  // Writing the last cell of row 25 scrolls at once; 79 cells do not.
  console.MoveCursor(1, 25);
  // The blanks end in column 79 and leave the cursor in column 80, so "last" is still on row 24.
  // The z then fills column 80 and moves it to row 23.
  console.WriteBlanks(79);
  EXPECT_EQ(console.Screen().RowText(24), "last");
  console.WriteText("z");
  EXPECT_EQ(console.Screen().RowText(23), "last");
}

TEST(ConsoleLayerTest, MoveOutsideTheScreenIsIgnoredAndClearHomes) {
  MemoryConsole console;
  console.MoveCursor(10, 5);
  // Coordinates count from 1 on a screen of 80 by 25. A move with one bad coordinate is dropped
  // whole, not clamped, so the cursor keeps both its old column and its old row.
  console.MoveCursor(81, 5);
  console.MoveCursor(10, 26);
  console.MoveCursor(0, 1);
  EXPECT_EQ(console.CursorColumn(), 10);
  EXPECT_EQ(console.CursorRow(), 5);
  console.WriteText("x");
  console.ClearScreen();
  EXPECT_EQ(console.Screen().RowText(5), "");
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorRow(), 1);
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
  // An extended key arrives as one value, its second code, so Page Down cannot be told from a
  // typed capital Q.
  EXPECT_EQ(console.ReadKeyCode(), 'Q');
  EXPECT_EQ(console.ReadKeyCode(), '+');
  EXPECT_FALSE(console.ScriptExhausted());
  // Once the script has run out, reads give Escape and raise the exhausted flag. Tests check that
  // flag to catch a screen that asks for more keys than were scripted.
  EXPECT_EQ(console.ReadKeyCode(), keycode::Escape);
  EXPECT_TRUE(console.ScriptExhausted());
}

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
  // One backspace removes all three bytes of 子, not just its last byte.
  console.PressKey(keycode::Backspace);
  console.TypeLine("");
  EXPECT_EQ(console.ReadLineText(), "甲");

  // Bytes beyond the limit are dropped, yet the Enter after them still ends the line.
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
  // The a sits in column 79 and 甲 moves to row 2. The two backspaces return to column 80 and then
  // 79, where b lands; one cell short would have put it in column 78.
  EXPECT_EQ(console.Screen().At(79, 1).glyph, "b");
  EXPECT_EQ(console.Screen().RowText(2), "");
}

// Found by the whole-program fuzzer: a lead byte took the line feeds after it as its own and
// echoed them as line breaks.
TEST(ReadLineTextTest, ABrokenCharacterTakesNoKeyAfterIt) {
  MemoryConsole console;
  console.Type("\xe5\n\n5");
  console.PressKey(keycode::Enter);
  // The literal is split because 5 is a hex digit and would otherwise become part of the escape.
  // Row 2 below comes from the Enter alone, as neither line feed was echoed.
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
  // The stray byte counts as a character of its own and is the one removed. The lead byte that
  // remains takes two cells, which leaves the cursor in column 3.
  EXPECT_EQ(console.CursorColumn(), 3);
  EXPECT_EQ(editor.Finish(), "\xe5");
}

TEST(GlyphCodePointTest, OnlyValidFormsHaveACodePoint) {
  EXPECT_EQ(GlyphCodePoint("年"), U'年');
  EXPECT_EQ(GlyphCodePoint("\xf0\x9f\x98\x80"), U'\U0001F600');
  // overlong "/", a surrogate, beyond U+10FFFF
  for (const char* broken : {"\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf7\xbf\xbf\xbf"}) {
    // The bytes f4 90 80 80 would decode to 0x110000, the first value past the Unicode range, and
    // ed a0 80 to the surrogate 0xD800.
    EXPECT_EQ(GlyphCodePoint(broken), U'\uFFFD') << broken;
  }
}

TEST(KeyWaitingTest, SeesAKeyOnlyOnceItIsPressedAndReadsNothing) {
  MemoryConsole console;
  console.PressKey('a');
  EXPECT_FALSE(console.KeyWaiting());  // pressed only when a screen reads it
  EXPECT_EQ(console.ReadKeyCode(), 'a');
  // The count is the number of looks that still find nothing: with 2, the third one sees the key,
  // and looking again does not use it up.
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
  // A colour leaves no trace in the text of a file.
  output->SetColour(colour::Yellow);
  output->WriteText("公元");
  output->WriteNumber(1998, 5);
  output->WriteLineBreak();
  EXPECT_TRUE(output->Close());
  ASSERT_EQ(console.Outputs().size(), 1u);
  EXPECT_EQ(console.Outputs()[0].name, "month.txt");
  EXPECT_EQ(console.Outputs()[0].text, "公元 1998\r\n");
  EXPECT_TRUE(console.Outputs()[0].closed);

  console.FailOutputs(true);
  // Opening still returns an output when failures are switched on; the failure is reported by
  // Close, so callers have to check its result.
  auto failing = console.OpenOutputText("");
  failing->WriteText("x");
  EXPECT_FALSE(failing->Close());
  EXPECT_FALSE(failing->FailureText().empty());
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
