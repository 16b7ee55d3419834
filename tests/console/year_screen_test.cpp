/*
 * Draws the year screen for several years on a console held in memory and checks the picture by
 * row, column and colour. YearScreenOf does the drawing and returns the finished image, which the
 * tests then only read. The box begins at row 3, with the year summary and menu in the left pane
 * and one lunar month per row in the right pane. Its height follows the number of lunations, and
 * some labels and menu texts change with the year.
 */
#include "console/screens/year_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/compiled_years.h"
#include "console/terminal/memory_console.h"

namespace tavoli {
namespace {

using testing::CompiledYear;

constexpr int EntryColumn = 41;  // the month entry inside the right pane

ScreenImage YearScreenOf(int year) {
  MemoryConsole console;
  DrawYearScreen(console, CompiledYear(year));
  // Drawing switches colours many times, so it must end by restoring light grey, or text written
  // later would take the last colour used.
  EXPECT_EQ(console.Colour(), colour::LightGrey);
  return console.Screen();
}

TEST(YearScreenTest, Lists1998sSixteenMonthsInTheirColours) {
  const YearAlmanac& almanac = CompiledYear(1998);
  ASSERT_EQ(almanac.lastLunation, 15);
  const ScreenImage screen = YearScreenOf(1998);
  // The border is 1 + 37 + 1 + 39 + 1 = 79 columns wide, which puts the vertical lines at columns
  // 1, 39 and 79.
  const std::string border = "+" + std::string(37, '-') + "+" + std::string(39, '-') + "+";
  EXPECT_EQ(screen.RowText(1), "Tavoli (中文 4.13 版)");
  EXPECT_EQ(screen.RowText(2), "作者: Varnoke, 一九九八年九月二十七日");
  EXPECT_EQ(screen.RowText(3), border);
  EXPECT_EQ(screen.RowText(22), border);

  struct MonthRow {
    int row;
    const char* entry;
    int monthColour;
    int dateColour;
  };
  // Month and date are coloured independently: the month is bright when it belongs to lunar 1998,
  // the date when it falls in Gregorian 1998. Row 17 shows the difference, a bright 十二月 with a dim
  // date in 1999. The leap month is light red.
  for (const MonthRow& m : {
           MonthRow{4, "  十二月小 初一日: 30/12/ 1997 星期二", colour::Cyan, colour::Green},
           MonthRow{5, "    正月大 初一日: 28/ 1/ 1998 星期三", colour::LightCyan, colour::LightGreen},
           MonthRow{9, "    五月小 初一日: 26/ 5/ 1998 星期二", colour::LightCyan, colour::LightGreen},
           MonthRow{10, "閏  五月小 初一日: 24/ 6/ 1998 星期三", colour::LightRed, colour::LightGreen},
           MonthRow{17, "  十二月大 初一日: 17/ 1/ 1999 星期日", colour::LightCyan, colour::Green},
           MonthRow{18, "    正月大 初一日: 16/ 2/ 1999 星期二", colour::Cyan, colour::Green},
           MonthRow{19, "    二月小 初一日: 18/ 3/ 1999 星期四", colour::Cyan, colour::Green},
       }) {
    // An entry fills 37 columns, 41 to 77, with the colon at offset 17 and the date at offset 19.
    // Text takes the row first, while ColourAt and At take the column first.
    EXPECT_EQ(screen.Text(m.row, EntryColumn, EntryColumn + 36), m.entry) << "row " << m.row;
    EXPECT_EQ(screen.ColourAt(EntryColumn, m.row), m.monthColour) << "row " << m.row;
    EXPECT_EQ(screen.ColourAt(EntryColumn + 17, m.row), colour::LightGrey) << "row " << m.row;  // ": "
    EXPECT_EQ(screen.ColourAt(EntryColumn + 19, m.row), m.dateColour) << "row " << m.row;
    EXPECT_EQ(screen.Text(m.row, 78, 79), " |");
    EXPECT_EQ(screen.At(39, m.row).glyph, "|");
  }
  // Two empty rows of the box, the second holding the prompt.
  EXPECT_EQ(screen.RowText(20), "| P   : 輸出是年所有資料(節期除外)    |" + std::string(39, ' ') + "|");
  EXPECT_EQ(screen.RowText(21), "| 你的選擇是 ('ESC' 離開) :           |" + std::string(39, ' ') + "|");
}

TEST(YearScreenTest, LeftPaneHoldsTheYearSummaryAndMenu) {
  const ScreenImage screen = YearScreenOf(1998);
  const char* lines[] = {"| 公元 1998 年 (平年) 共有 365 天.",
                         "| 農曆 戊寅 年 (閏年) 共有 384 天.",
                         "| 過近日點: 5/ 1    過遠日點: 4/ 7",
                         nullptr,
                         "| 1   : 農曆日轉公曆日",
                         "| 2   : 公曆日轉農曆日",
                         "| 3   : 干支日轉公曆日(及農曆日)",
                         "| 4   : 干支年轉公曆年",
                         "| 5   : 公曆年轉干支年",
                         "| 6   : 顯示一個公曆月",
                         "| 7   : 顯示一個農曆月",
                         "| 8   : 顯示廿四節氣日期及時間",
                         "| 9   : 顯示朔、望及上下弦日期及時間",
                         "| H   : 顯示是年重要節日及公眾假期",
                         "| 0   : 改變公曆年份",
                         "| +/- : 將公曆年份增／減一年",
                         "| P   : 輸出是年所有資料(節期除外)"};
  for (int i = 0; i < 17; ++i) {
    // The null entry is row 7, whose seconds are not fixed here; it is checked by its beginning
    // further down.
    if (lines[i] == nullptr) continue;
    const std::string expected = lines[i];
    EXPECT_EQ(screen.RowText(4 + i).substr(0, expected.size()), expected) << "row " << 4 + i;
  }
  // TD - UT in mid-1998 is a little above 63 seconds.
  EXPECT_TRUE(screen.RowText(7).starts_with("| TDT - UTC =  0 時  1 分 ")) << screen.RowText(7);
  EXPECT_TRUE(screen.RowText(7).find(" 秒") != std::string::npos);
  EXPECT_EQ(screen.ColourAt(3, 4), colour::LightGreen);
  EXPECT_EQ(screen.ColourAt(3, 5), colour::LightCyan);
  EXPECT_EQ(screen.ColourAt(screen.FindInRow(5, "(閏年)"), 5), colour::LightRed);  // a 384-day lunar year
  EXPECT_EQ(screen.ColourAt(3, 6), colour::LightGrey);
  // The prompt on the second empty row of the box.
  EXPECT_TRUE(screen.RowText(21).starts_with("| 你的選擇是 ('ESC' 離開) :"));
  EXPECT_EQ(screen.ColourAt(3, 21), colour::Yellow);
}

TEST(YearScreenTest, MenuOffersHolidaysFrom1843On) {
  const ScreenImage before = YearScreenOf(1842);
  EXPECT_EQ(before.FindRow("| H   :"), 0);
  // The two blanks after the text matter: they show that the 1842 line ends there, without the
  // note about holidays.
  EXPECT_NE(before.FindRow("| P   : 輸出是年所有資料  "), 0);
  EXPECT_EQ(before.FindRow("(節期除外)"), 0);
  const ScreenImage from = YearScreenOf(1843);
  EXPECT_NE(from.FindRow("| H   : 顯示是年重要節日及公眾假期"), 0);
  EXPECT_NE(from.FindRow("| P   : 輸出是年所有資料(節期除外)"), 0);
}

TEST(YearScreenTest, YearSummaryForms) {
  struct Case {
    int year;
    const char* gregorianLine;
    const char* deltaTLabel;
  };
  // Years are counted astronomically, so a year y below 1 is shown as 1 - y before the era: 0
  // gives 1 and -103 gives 104. 1500 is a leap year by the Julian rule, 1700 a common year by the
  // Gregorian one. The label changes from ET to TDT between 1983 and 1984.
  for (const Case& c : {Case{0, "| 公元前  1 年 (閏年) 共有 366 天.", "| ET - UTC"},
                        Case{1500, "| 公元 1500 年 (閏年) 共有 366 天.", "| ET - UTC"},
                        Case{1700, "| 公元 1700 年 (平年) 共有 365 天.", "| ET - UTC"},
                        Case{1983, "| 公元 1983 年 (平年) 共有 365 天.", "| ET - UTC"},
                        Case{1984, "| 公元 1984 年 (閏年) 共有 366 天.", "| TDT - UTC"},
                        Case{-103, "| 公元前 104 年 (平年) 共有 365 天.", "| ET - UTC"}}) {
    const ScreenImage screen = YearScreenOf(c.year);
    EXPECT_TRUE(screen.RowText(4).starts_with(c.gregorianLine)) << screen.RowText(4);
    EXPECT_TRUE(screen.RowText(7).starts_with(c.deltaTLabel)) << screen.RowText(7);
    const int leapColumn = screen.FindInRow(4, "(閏年)");
    // Column 0 means the text is absent, as in a common year, and then there is no colour to
    // check.
    if (leapColumn != 0) {
      EXPECT_EQ(screen.ColourAt(leapColumn, 4), colour::LightMagenta) << c.year;
    }
  }
  // A lunar year of 354 days.
  EXPECT_TRUE(YearScreenOf(1999).RowText(5).starts_with("| 農曆 己卯 年 (平年) 共有 354 天."));
}

TEST(YearScreenTest, SeventeenLunationsStillFitTheBox) {
  // 2000 holds 17 lunations from the month in progress on 1 January.
  const YearAlmanac& almanac = CompiledYear(2000);
  ASSERT_EQ(almanac.lastLunation, 16);
  const ScreenImage screen = YearScreenOf(2000);
  // The months fill rows 4 to 20, one more than in 1998, and two rows follow them. The bottom
  // border therefore moves from row 22 to 23, and the prompt from 21 to 22.
  EXPECT_EQ(screen.RowText(23), "+" + std::string(37, '-') + "+" + std::string(39, '-') + "+");
  EXPECT_EQ(screen.FindRow("你的選擇是"), 22);
}

}  // namespace
}  // namespace tavoli
