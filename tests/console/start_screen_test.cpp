/*
 * Drives StartScreen with scripted input on an in-memory console and checks the screen, the
 * colours and the year left in ProgramValues. Screens recorded at each read show what the user saw
 * when asked, while the console's current screen shows the result after the answer. A year from
 * -103 to 11000 is accepted and StartScreen returns true, a year outside it brings the question
 * back, and Q makes it return false. A stepped year skips the question.
 */
#include "console/screens/start_screen.h"

#include <gtest/gtest.h>

#include "console/terminal/memory_console.h"

namespace tavoli {
namespace {

struct Row {
  int row;
  int colour;
  const char* text;
};

TEST(StartScreenTest, WritesTitleSourcesAndPromptInTheirColours) {
  MemoryConsole console;
  ProgramValues values;
  console.TypeLine("1998");
  ASSERT_TRUE(StartScreen(console, values));
  const ScreenImage& shown = console.ScreensAtReads().at(0);
  for (const Row& r : {Row{1, colour::LightCyan, "Tavoli (中文 4.13 版)"},
                       Row{2, colour::LightGreen, "作者: Varnoke, 一九九八年九月二十七日"},
                       Row{3, colour::LightGrey, "天文數學式來源:"},
                       Row{4, colour::White, "Zidi Rezor: Astronomical Algorithms, Willmann-Bell Inc., 1991"},
                       Row{5, colour::White, "Supplement to the Astronomical Almanac for 1984, USNO"},
                       Row{6, colour::White,
                           "Zirured Ruz: Astronomical Algorithms Software Toolbox, Willmann-Bell Inc., 1991"},
                       Row{7, colour::White, ""},
                       Row{8, colour::LightRed, "謹以此程式送給我的學生."},
                       Row{9, colour::Yellow, ""},
                       Row{10, colour::Yellow, "本程式只接受公元前 104 年 (AD -103) 至 公元 11000 年"},
                       Row{11, colour::Yellow, "請輸入年份 (只按 'ENTER' 為系統年, 輸入 'Q' 結束) :"}}) {
    EXPECT_EQ(shown.RowText(r.row), r.text) << "row " << r.row;
    if (r.text[0] != '\0') {
      EXPECT_EQ(shown.ColourAt(1, r.row), r.colour) << "row " << r.row;
    }
  }
  EXPECT_EQ(values.almanac.selectedYear, 1998);
  // The typed year is echoed in yellow after the prompt; row 13 is light magenta.
  EXPECT_EQ(console.Screen().RowText(11), "請輸入年份 (只按 'ENTER' 為系統年, 輸入 'Q' 結束) : 1998");
  // The prompt fills 51 columns and a blank follows, so 1998 stands in columns 53 to 56 and column
  // 55 is its third digit.
  EXPECT_EQ(console.Screen().ColourAt(55, 11), colour::Yellow);
  EXPECT_EQ(console.Screen().RowText(12), "");
  EXPECT_EQ(console.Screen().RowText(13), "公元 1998 年");
  EXPECT_EQ(console.Screen().ColourAt(1, 13), colour::LightMagenta);
  // The cursor rests on the row below the year line, where the next output will begin.
  EXPECT_EQ(console.CursorRow(), 14);
}

TEST(StartScreenTest, WritesTheYearInItsEraForm) {
  struct Case {
    const char* typed;
    int year;
    const char* row13;
  };
  // Years count astronomically, so year 0 is 1 BC and -103 is 1 + 103 = 104 BC. Text that is no
  // number reads as 0 and is accepted as that year; "quit" shows that only a lone Q ends the
  // program. After one blank the number is padded to four places in the era and to two before it,
  // so 5 gets three more blanks.
  for (const Case& c : {Case{"0", 0, "公元前  1 年"}, Case{"abc", 0, "公元前  1 年"}, Case{"quit", 0, "公元前  1 年"},
                        Case{"-103", -103, "公元前 104 年"}, Case{"11000", 11000, "公元 11000 年"},
                        Case{"5", 5, "公元    5 年"}}) {
    MemoryConsole console;
    ProgramValues values;
    console.TypeLine(c.typed);
    ASSERT_TRUE(StartScreen(console, values)) << c.typed;
    EXPECT_EQ(values.almanac.selectedYear, c.year) << c.typed;
    EXPECT_EQ(console.Screen().RowText(13), c.row13) << c.typed;
  }
}

TEST(StartScreenTest, EnterAloneTakesTheSystemYearWithinTheRange) {
  MemoryConsole console;
  ProgramValues values;
  values.systemYear = 2026;
  console.TypeLine("");
  ASSERT_TRUE(StartScreen(console, values));
  EXPECT_EQ(values.almanac.selectedYear, 2026);
  EXPECT_EQ(values.yearText, "");
  // A clock set beyond the range is asked about again, as a typed year beyond it would be.
  for (const int wrong : {11001, 12345, -104}) {
    MemoryConsole again;
    // The same values are used again with a new console, so each round has its own script and its
    // own count of reads. The first line is refused because of the system year, and the second
    // supplies a valid one.
    values.systemYear = wrong;
    again.TypeLine("");
    again.TypeLine("1998");
    ASSERT_TRUE(StartScreen(again, values));
    EXPECT_EQ(again.ScreensAtReads().size(), 2u);
    EXPECT_EQ(values.almanac.selectedYear, 1998);
  }
}

TEST(StartScreenTest, YearsOutsideTheRangeAskAgainFromTheTop) {
  MemoryConsole console;
  ProgramValues values;
  // 11001 and -104 lie one step beyond either end of the range, so they pin both limits. Three
  // lines make three reads, and the last year is the one kept.
  console.TypeLine("11001");
  console.TypeLine("-104");
  console.TypeLine("2026");
  ASSERT_TRUE(StartScreen(console, values));
  ASSERT_EQ(console.ScreensAtReads().size(), 3u);
  // Each retry starts from a cleared screen, without a message.
  EXPECT_EQ(console.ScreensAtReads()[1].RowText(12), "");
  EXPECT_EQ(console.ScreensAtReads()[1].RowText(11), "請輸入年份 (只按 'ENTER' 為系統年, 輸入 'Q' 結束) :");
  EXPECT_EQ(values.almanac.selectedYear, 2026);
}

TEST(StartScreenTest, QEndsTheProgramWithTheColourLeftYellow) {
  for (const char* typed : {"q", "Q"}) {
    MemoryConsole console;
    ProgramValues values;
    console.TypeLine(typed);
    EXPECT_FALSE(StartScreen(console, values));
    // The year line in row 13 is not reached, so the yellow of the prompt is still the current
    // colour.
    EXPECT_EQ(console.Colour(), colour::Yellow);
    EXPECT_EQ(console.Screen().RowText(13), "");
  }
}

TEST(StartScreenTest, ASteppedYearIsShownAfterThePromptWithoutWaiting) {
  MemoryConsole console;
  ProgramValues values;
  values.almanac.selectedYear = -5;
  values.yearStepped = true;
  // The text differs from the selected year on purpose: row 11 must show -5, taken from
  // selectedYear, and not this older text. Row 13 then reads 1 + 5 = 6 BC.
  values.yearText = "-4";
  ASSERT_TRUE(StartScreen(console, values));
  EXPECT_TRUE(console.ScreensAtReads().empty());
  EXPECT_EQ(console.Screen().RowText(11), "請輸入年份 (只按 'ENTER' 為系統年, 輸入 'Q' 結束) : -5");
  EXPECT_EQ(console.Screen().RowText(13), "公元前  6 年");
  // StartScreen clears the flag once it has used it, so one step skips the question once.
  EXPECT_FALSE(values.yearStepped);
  EXPECT_EQ(values.almanac.selectedYear, -5);
}

}  // namespace
}  // namespace tavoli
