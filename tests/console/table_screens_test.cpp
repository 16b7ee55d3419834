// The term and phase tables in Hong Kong time and dynamical time on the in-memory screen.
#include <gtest/gtest.h>

#include <string>

#include "almanac/term_phase_tables.h"
#include "almanac/text_format.h"
#include "console/terminal/memory_console.h"
#include "console/screens/table_screens.h"
#include "screen_test_years.h"

namespace tavoli {
namespace {

using screen_testing::CompiledYear;
using screen_testing::TrimTrailingBlanks;

using TableScreen = void (*)(ConsoleLayer&, const YearAlmanac&);

// The table as shown when it waits for its key; `keys` answer it.
MemoryConsole Show(TableScreen screen, int year, const std::string& keys = " ") {
  MemoryConsole console;
  console.Type(keys);
  screen(console, CompiledYear(year));
  EXPECT_FALSE(console.ScriptExhausted());
  return console;
}

// Rows from `first` on that begin with "|", up to the next border.
int TableRows(const ScreenImage& screen, int first) {
  int rows = 0;
  while (screen.RowText(first + rows).rfind("|", 0) == 0) ++rows;
  return rows;
}

TEST(TermTableHKT, IsTheTermTableTextWithTheSpringLineAndPrompt) {
  // 1332 (Julian): 小寒 on 29 December 1331, before the record's first new moon, has no lunar date.
  for (int year : {1998, 1332, 10179}) {
    const ScreenImage screen = Show(ShowTermTableHKT, year).ScreensAtReads().at(0);
    const TextLines report = TermTableReport(CompiledYear(year));
    ASSERT_EQ(report.size(), 21u);
    for (int row = 1; row <= 21; ++row) {
      EXPECT_EQ(screen.RowText(row), TrimTrailingBlanks(report[row - 1])) << year << " row " << row;
    }
  }
  const ScreenImage early = Show(ShowTermTableHKT, 1332).ScreensAtReads().at(0);
  EXPECT_EQ(early.Text(7, 1, 40), "|小寒:29/12  4:17 日 辛未年            |");
  EXPECT_EQ(early.ColourAt(22, 7), colour::Cyan);

  MemoryConsole console = Show(ShowTermTableHKT, 1998);
  const ScreenImage& screen = console.ScreensAtReads().at(0);
  EXPECT_EQ(screen.RowText(7), "|小寒: 5/ 1 21:18 一 丁丑年  十二月初七|大寒:20/ 1 14:46 二 丁丑年  十二月廿二|");
  EXPECT_EQ(screen.RowText(22), "戊寅年為雙春兼閏月.");
  EXPECT_EQ(screen.ColourAt(1, 22), colour::Yellow);
  EXPECT_EQ(screen.RowText(23), "");
  EXPECT_EQ(screen.RowText(24), "請按一鍵離開, 或按 'E' 轉到曆書時／力學時");
}

TEST(TermTableHKT, SpringLineForTwoNoOrOne立春) {
  struct Case {
    int year;
    std::string line;  // "" when the prompt follows the border after one empty row
  };
  for (const Case& c : {Case{1998, "戊寅年為雙春兼閏月."}, Case{2019, "己亥年為盲年."}, Case{2022, ""}}) {
    const ScreenImage screen = Show(ShowTermTableHKT, c.year).ScreensAtReads().at(0);
    const int promptRow = c.line.empty() ? 23 : 24;
    if (!c.line.empty()) {
      EXPECT_EQ(screen.RowText(22), c.line) << c.year;
    }
    EXPECT_EQ(screen.RowText(promptRow - 1), "") << c.year;
    EXPECT_EQ(screen.RowText(promptRow).rfind("請按一鍵離開", 0), 0u) << c.year;
  }
}

TEST(TermTableHKT, ColoursOfNamesDatesAndLunarYears) {
  const ScreenImage screen = Show(ShowTermTableHKT, 2022).ScreensAtReads().at(0);
  EXPECT_EQ(screen.ColourAt(2, 7), colour::LightBlue);      // 小寒
  EXPECT_EQ(screen.ColourAt(41, 7), colour::LightMagenta);  // 大寒
  EXPECT_EQ(screen.ColourAt(7, 7), colour::LightGreen);     // a date of 2022
  EXPECT_EQ(screen.ColourAt(7, 19), colour::Green);         // 小寒 of 2023
  // 小寒 2022 in 十二月 of 辛丑: the previous lunar year, dark.
  EXPECT_EQ(screen.Text(7, 22, 27), "辛丑年");
  EXPECT_EQ(screen.ColourAt(22, 7), colour::Cyan);
  // 立春 2022 in 正月 of 壬寅: this lunar year, bright.
  EXPECT_EQ(screen.Text(8, 22, 27), "壬寅年");
  EXPECT_EQ(screen.ColourAt(22, 8), colour::LightCyan);
  // 小寒 2023 still in 十二月 of 壬寅; 立春 and 雨水 2023 in 正月 of 癸卯, the next lunar year.
  EXPECT_EQ(screen.Text(19, 22, 27), "壬寅年");
  EXPECT_EQ(screen.ColourAt(22, 19), colour::LightCyan);
  EXPECT_EQ(screen.Text(20, 22, 27), "癸卯年");
  EXPECT_EQ(screen.ColourAt(22, 20), colour::Cyan);
  EXPECT_EQ(screen.Text(20, 61, 66), "癸卯年");
  EXPECT_EQ(screen.ColourAt(61, 20), colour::Cyan);
}

TEST(TermTableTD, TermsSoonAfterMidnightHongKongTimeFallOnThePreviousDay) {
  // Dynamical time is Hong Kong time less 8 hours plus about a minute of TD - UT.
  MemoryConsole console = Show(ShowTermTableHKT, 1998, "E ");
  ASSERT_EQ(console.ScreensAtReads().size(), 2u);
  const ScreenImage& hkt = console.ScreensAtReads()[0];
  const ScreenImage& td = console.ScreensAtReads()[1];
  int earlyTerms = 0;
  for (int term = 1; term <= 24; ++term) {
    const int row = 7 + (term - 1) / 2;
    const int k = (term - 1) % 2;
    const std::string hktDate = hkt.Text(row, 7 + 39 * k, 11 + 39 * k);
    const int hktHour = std::stoi(hkt.Text(row, 13 + 39 * k, 14 + 39 * k));
    if (hktHour == 7) continue;  // too close to the boundary to say without the seconds
    const JD hktDay = DateToJD(1998, std::stoi(hktDate.substr(3, 2)), std::stoi(hktDate.substr(0, 2)));
    const CalendarDate expected = JDToDate(hktHour < 7 ? hktDay - 1 : hktDay);
    EXPECT_EQ(td.Text(row, 7 + 28 * k, 17 + 28 * k), DateText(expected, 5)) << term;
    if (hktHour < 7) ++earlyTerms;
  }
  EXPECT_GT(earlyTerms, 0);
}

TEST(TermTableTD, LayoutNoteAndPrompt) {
  const ScreenImage screen = Show(ShowTermTableTD, 1998).ScreensAtReads().at(0);
  EXPECT_EQ(screen.RowText(2), std::string(22, ' ') + "公元 1998 年");
  const std::string border = "+" + std::string(27, '-') + "+" + std::string(27, '-') + "+";
  EXPECT_EQ(screen.RowText(4), border);
  EXPECT_EQ(screen.RowText(5), "|            節氣           |            中氣           |");
  EXPECT_EQ(TableRows(screen, 7), 12);
  EXPECT_EQ(screen.RowText(19), border);
  EXPECT_EQ(screen.RowText(20), "註: 以上所有顯示時間均為曆書時／力學時");
  EXPECT_EQ(screen.ColourAt(1, 20), colour::Yellow);
  EXPECT_EQ(screen.RowText(22), "請按一鍵離開");
  // A cell: name, ":", day/month/year in 2, 2 and 5, two blanks, hours:minutes:seconds.
  const std::string cell = screen.Text(7, 1, 28);
  EXPECT_EQ(cell.rfind("|小寒: 5/ 1/ 1998  13:19:", 0), 0u) << cell;
  EXPECT_EQ(screen.Text(7, 28, 28), " ");
}

TEST(TableSwitch, EOpensTheDynamicalTableAndAnyKeyThereReturnsStraightToTheMenu) {
  for (TableScreen screen : {ShowTermTableHKT, ShowPhaseTableHKT}) {
    for (const char* keys : {"E", "e"}) {
      MemoryConsole console;
      console.Type(keys);
      console.Type("E");  // on the dynamical table "E" is just a key
      screen(console, CompiledYear(1998));
      EXPECT_EQ(console.KeysLeft(), 0);
      ASSERT_EQ(console.ScreensAtReads().size(), 2u);
      EXPECT_NE(console.ScreensAtReads()[1].FindRow("註: 以上所有顯示時間均為曆書時／力學時"), 0);
      EXPECT_NE(console.Screen().FindRow("註:"), 0);  // the Hong Kong table is not drawn again
    }
    MemoryConsole other;
    other.Type("x");
    screen(other, CompiledYear(1998));
    EXPECT_EQ(other.ScreensAtReads().size(), 1u);
  }
}

TEST(PhaseTables, RowCountsFollowTheMonthTable) {
  bool seen15 = false, seen17 = false;
  for (int year : {1998, 2022}) {
    const YearAlmanac& almanac = CompiledYear(year);
    seen15 |= almanac.lastLunation == 15;
    seen17 |= almanac.lastLunation == 16;
    const ScreenImage hkt = Show(ShowPhaseTableHKT, year).ScreensAtReads().at(0);
    EXPECT_EQ(TableRows(hkt, 6), almanac.lastLunation + 1) << year;
    const ScreenImage td = Show(ShowPhaseTableTD, year).ScreensAtReads().at(0);
    EXPECT_EQ(TableRows(td, 6), almanac.lastLunation - 1) << year;
    EXPECT_EQ(hkt.RowText(6 + almanac.lastLunation + 2), "請按一鍵離開, 或按 'E' 轉到曆書時／力學時");
    EXPECT_EQ(td.RowText(6 + almanac.lastLunation), "註: 以上所有顯示時間均為曆書時／力學時");
  }
  EXPECT_TRUE(seen15 && seen17);
}

TEST(PhaseTableHKT, LayoutCellsAndRowColours) {
  const ScreenImage screen = Show(ShowPhaseTableHKT, 1998).ScreensAtReads().at(0);
  EXPECT_EQ(screen.RowText(1), std::string(29, ' ') + "公元 1998 年 (戊寅年)");
  EXPECT_EQ(screen.RowText(3), "+--------+----------------+----------------+----------------+----------------+");
  EXPECT_EQ(screen.RowText(4), "|農曆月份|       朔       |      上弦      |       望       |      下弦      |");
  // The new moon of 30 December 1997 at 0:56 opens the first row, a month of the lunar year before.
  EXPECT_EQ(screen.Text(6, 1, 27), "|  十二月|30/12  0:56 初一|");
  EXPECT_EQ(screen.ColourAt(4, 6), colour::Cyan);
  EXPECT_EQ(screen.ColourAt(11, 6), colour::Green);
  EXPECT_EQ(screen.ColourAt(23, 6), colour::Cyan);
  // The leap month: name and lunar days light red; dates of 1998 light green.
  const int leapRow = screen.FindRow("|閏  五月|");
  ASSERT_NE(leapRow, 0);
  EXPECT_EQ(screen.ColourAt(2, leapRow), colour::LightRed);
  EXPECT_EQ(screen.ColourAt(11, leapRow), colour::LightGreen);
  EXPECT_EQ(screen.Text(leapRow, 23, 26), "初一");
  EXPECT_EQ(screen.ColourAt(40, leapRow), colour::LightRed);
  // Every new moon falls on 初一 of its own row.
  for (int row = 6; row < 6 + CompiledYear(1998).lastLunation + 1; ++row) EXPECT_EQ(screen.Text(row, 23, 26), "初一");
}

TEST(PhaseTableTD, YearsBeforeTheEraKeepTheirSign) {
  const ScreenImage screen = Show(ShowPhaseTableTD, -103).ScreensAtReads().at(0);
  EXPECT_EQ(screen.RowText(1), std::string(33, ' ') + "公元前 104 年");
  EXPECT_EQ(screen.RowText(3).size(), 77u);
  EXPECT_EQ(screen.Text(6, 2, 9).substr(5), "/-4");
  EXPECT_EQ(screen.ColourAt(2, 6), colour::Green);
  EXPECT_EQ(screen.Text(8, 2, 9).substr(5), "/-3");
  EXPECT_EQ(screen.ColourAt(2, 8), colour::LightGreen);
  EXPECT_EQ(screen.Text(6, 19, 20), " |");

  // Years -99 to -10 take three cells: the row still fits the screen, under its title.
  const YearAlmanac& almanac = CompiledYear(-50);
  const ScreenImage wide = Show(ShowPhaseTableTD, -50).ScreensAtReads().at(0);
  EXPECT_EQ(wide.RowText(1), std::string(33, ' ') + "公元前 51 年");
  EXPECT_EQ(TableRows(wide, 6), almanac.lastLunation - 1);
  for (int row = 6; row < 6 + almanac.lastLunation - 1; ++row) EXPECT_EQ(wide.RowText(row).size(), 77u) << wide.Dump();
  EXPECT_EQ(wide.Text(7, 7, 11), "/-50 ");
  EXPECT_EQ(wide.Text(7, 20, 20), "|");
}

}  // namespace
}  // namespace tavoli
