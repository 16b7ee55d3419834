// The Gregorian and lunar month screens on the in-memory screen: grids, colours, prompts, keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "almanac/month_reports.h"
#include "console/terminal/memory_console.h"
#include "console/screens/month_screens.h"
#include "core/calendar_names.h"
#include "screen_test_years.h"

namespace tavoli {
namespace {

using screen_testing::CellText;
using screen_testing::CompiledYear;
using screen_testing::CrLfLines;
using screen_testing::EndsWith;
using screen_testing::TrimTrailingBlanks;

// The grid as shown at the first bottom-prompt read of a visit: month line, sexagenary key, then it.
const ScreenImage& FirstGrid(const MemoryConsole& console, int readsBefore = 2) {
  // Index 2 skips the reads for the month line and the sexagenary key. The reference points into
  // the console, so the console must outlive it, and at() throws when the screen made fewer reads
  // than expected.
  return console.ScreensAtReads().at(static_cast<std::size_t>(readsBefore));
}

// Runs one complete visit: the month line, the answer about sexagenary days, then Esc at the grid.
// The exhaustion check fails if the screen asks for more input than these three steps supply.
MemoryConsole ShowGregorian(int year, const std::string& month, const std::string& sexagenaryKey = "n") {
  MemoryConsole console;
  console.TypeLine(month);
  console.Type(sexagenaryKey);
  console.PressKey(keycode::Escape);
  ShowGregorianMonth(console, CompiledYear(year));
  EXPECT_FALSE(console.ScriptExhausted());
  return console;
}

// Day numbers as read from the day rows of a Gregorian grid, with the weekday column of each.
std::vector<std::pair<int, int>> DayNumbers(const ScreenImage& screen) {
  std::vector<std::pair<int, int>> days;
  // Each week takes three rows, with the day numbers in the first, so the loop visits rows 6, 9,
  // 12, 15, 18 and 21, enough for a month that touches six weeks.
  for (int row = 6; row <= 23; row += 3) {
    for (int k = 0; k < 7; ++k) {
      const std::string cell = CellText(screen, row, k);
      // Blank cells must be skipped before the conversion, because std::stoi throws on text
      // without a number.
      if (cell.find_first_not_of(' ') == std::string::npos || cell.find('|') != std::string::npos) continue;
      // The number is right-aligned in the last six characters, so a sexagenary name in front of
      // it is cut off: "甲子    12" leaves "    12", which converts to 12.
      days.emplace_back(std::stoi(cell.substr(cell.size() - 6)), k);
    }
  }
  return days;
}

TEST(GregorianMonthScreen, October1582SkipsFromThe4thToThe15thWithoutAGapInTheWeek) {
  MemoryConsole console = ShowGregorian(1582, "10");
  const ScreenImage& grid = FirstGrid(console);
  EXPECT_EQ(grid.RowText(2), std::string(30, ' ') + "公元 1582 年   十月");
  std::vector<std::pair<int, int>> expected = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
  // Column 0 is Sunday. The 4th is a Thursday in column 4, and the 15th follows in column (0 + 5)
  // % 7 = 5; the 17th wraps to (2 + 5) % 7 = 0.
  for (int day = 15; day <= 31; ++day) expected.emplace_back(day, (day - 15 + 5) % 7);
  EXPECT_EQ(DayNumbers(grid), expected);
}

TEST(GregorianMonthScreen, AgreesWithTheMonthCalendarTextLessItsEmptyLineUnderTheTitle) {
  for (int month : {1, 2, 6, 12}) {
    MemoryConsole console = ShowGregorian(1998, std::to_string(month));
    const ScreenImage& grid = FirstGrid(console);
    const TextLines report = GregorianMonthReport(CompiledYear(1998), month, false);
    EXPECT_EQ(grid.RowText(1), "");
    EXPECT_EQ(grid.RowText(2), report[1]);
    for (std::size_t line = 3; line < report.size(); ++line) {
      EXPECT_EQ(grid.RowText(static_cast<int>(line)), TrimTrailingBlanks(report[line])) << month << " line " << line;
    }
    // With one line dropped, the grid ends on row size() - 1, and the row after it must be blank.
    EXPECT_EQ(grid.RowText(static_cast<int>(report.size())), "");
  }
}

TEST(GregorianMonthScreen, SundayStartHasNoLeadingCellsAndSaturdayEndAFullBorder) {
  // February 1998 runs from a Sunday to a Saturday; March 1998 starts on a Sunday, ends on a Tuesday.
  const std::string fullBorder = std::string("+") + "----------+----------+----------+----------+----------+"
                                 "----------+----------+";
  MemoryConsole february = ShowGregorian(1998, "2");
  const ScreenImage& grid = FirstGrid(february);
  EXPECT_EQ(DayNumbers(grid).front(), std::make_pair(1, 0));
  EXPECT_EQ(grid.RowText(6).substr(0, 11), "|         1");
  // The fourth week has its day numbers on row 6 + 3 * 3 = 15, so its closing border is on row 17.
  EXPECT_EQ(grid.RowText(17), fullBorder);  // four full weeks
  EXPECT_EQ(grid.RowText(18), "");

  MemoryConsole march = ShowGregorian(1998, "3");
  const ScreenImage& marchGrid = FirstGrid(march);
  // The last border covers only the days that exist: Sunday 29 to Tuesday 31 make three cells, not
  // seven.
  EXPECT_EQ(marchGrid.RowText(20), "+----------+----------+----------+");
  EXPECT_EQ(marchGrid.RowText(18).substr(0, 34), "|        29|        30|        31|");
}

TEST(GregorianMonthScreen, ColoursOfTitleHeaderDaysAndLeapMonthDays) {
  MemoryConsole console = ShowGregorian(1998, "6");
  const ScreenImage& grid = FirstGrid(console);
  EXPECT_EQ(grid.ColourAt(31, 2), colour::Yellow);
  EXPECT_EQ(grid.ColourAt(1, 4), colour::LightGrey);
  EXPECT_EQ(grid.ColourAt(4, 4), colour::LightBlue);
  // Wednesday 24 June 1998 opens 閏五月: its name in light red, the day before in light cyan.
  EXPECT_EQ(CellText(grid, 15, 3), "        24");
  // Cell k has its bar in column k * 11 + 1 and its ten cells of text in the columns after it. For
  // Wednesday, k = 3, the text ends in column 44, the last digit of 24.
  EXPECT_EQ(grid.ColourAt(3 * 11 + 11, 15), colour::LightGreen);
  EXPECT_EQ(CellText(grid, 16, 3), "  閏  五月");
  // Column 38 is the right half of 閏, which follows two blanks in a text that begins in column 35.
  EXPECT_EQ(grid.ColourAt(3 * 11 + 5, 16), colour::LightRed);
  EXPECT_EQ(CellText(grid, 16, 2), "      廿九");
  EXPECT_EQ(grid.ColourAt(2 * 11 + 8, 16), colour::LightCyan);
  // 夏至 (21 June) shows the term.
  EXPECT_EQ(CellText(grid, 16, 0), "      夏至");
}

TEST(GregorianMonthScreen, SexagenaryDaysOnRequest) {
  // 12 February 1993 is a 甲子 day.
  MemoryConsole console = ShowGregorian(1993, "2", "y");
  const ScreenImage& grid = FirstGrid(console);
  const int row = grid.FindRow("甲子    12");
  ASSERT_NE(row, 0) << grid.Dump();
  // The column is looked up from the found text, so the check covers the colour of the pair and
  // not that of the day number beside it.
  EXPECT_EQ(grid.ColourAt(grid.FindInRow(row, "甲子"), row), colour::LightMagenta);
  // Keys other than y count as no: x is accepted at once and gives a grid without the names.
  MemoryConsole without = ShowGregorian(1993, "2", "x");
  EXPECT_EQ(FirstGrid(without).FindRow("甲子"), 0);
}

TEST(GregorianMonthScreen, PromptsAndBottomLine) {
  MemoryConsole console = ShowGregorian(1998, "1");
  EXPECT_EQ(console.ScreensAtReads()[0].RowText(1), "請輸入公元 1998 年內的公曆月份 (按 'ENTER' 離開):");
  EXPECT_EQ(console.ScreensAtReads()[1].RowText(2), "是否列出干支(y/N) ?");
  EXPECT_EQ(FirstGrid(console).RowText(25),
            "請按一鍵繼續 ( '+' 下一個月, '-' 上一個月, 'P' 輸出至檔案或印字機, 'ESC' 離開 )");
}

TEST(GregorianMonthScreen, MonthEntryOutsideTheYearAsksAgainAndAnEmptyLineLeaves) {
  MemoryConsole console;
  console.TypeLine("13");
  console.TypeLine("x");
  console.TypeLine("");
  ShowGregorianMonth(console, CompiledYear(1998));
  EXPECT_FALSE(console.ScriptExhausted());
  // Both 13 and x are refused and cost one read each. The empty line is the third read and leaves
  // before the sexagenary question is asked.
  EXPECT_EQ(console.ScreensAtReads().size(), 3u);
  EXPECT_EQ(console.Screen().RowText(1).rfind("請輸入公元 1998", 0), 0u);
}

TEST(GregorianMonthScreen, KeysStepStopAtTheEndsAndOtherKeysAskAgain) {
  MemoryConsole console;
  console.TypeLine("11");
  console.Type("n");
  console.Type("+");
  console.PressExtendedKey(keycode::PageDown);  // stays at 十二月
  console.Type("-");
  console.PressExtendedKey(keycode::PageUp);
  console.PressKey(keycode::Enter);  // asks again
  console.TypeLine("1");
  console.Type("n");
  console.Type("-");  // stays at 一月
  console.PressKey(keycode::Escape);
  ShowGregorianMonth(console, CompiledYear(1998));
  ASSERT_FALSE(console.ScriptExhausted());
  const auto& reads = console.ScreensAtReads();
  const std::vector<std::string> months = {"十一月", "十二月", "十二月", "十一月", "  十月"};
  // Reads 0 and 1 are the two questions, so reads 2 to 6 are the grids. 十二月 appears twice because
  // Page Down at the end of the year draws the same month again.
  for (std::size_t i = 0; i < months.size(); ++i) EXPECT_TRUE(EndsWith(reads[2 + i].RowText(2), "年 " + months[i]));
  // Read 6 took ENTER, so read 7 is the month question, read 8 the sexagenary one, and reads 9 and
  // 10 are both 一月 since minus cannot go below it.
  EXPECT_EQ(reads[7].RowText(1).rfind("請輸入公元", 0), 0u);
  EXPECT_TRUE(EndsWith(reads[9].RowText(2), "年   一月"));
  EXPECT_TRUE(EndsWith(reads[10].RowText(2), "年   一月"));
}

TEST(GregorianMonthScreen, WrittenGridIsTheScreenWithoutColoursEndingInAnEmptyLine) {
  MemoryConsole console;
  console.TypeLine("6");
  console.Type("y");
  console.Type("P");
  console.TypeLine("june.txt");
  console.Type("P");
  // An empty name is an answer here and not a way out: it still opens an output, whose name is
  // empty.
  console.TypeLine("");
  console.PressKey(keycode::Escape);
  ShowGregorianMonth(console, CompiledYear(1998));
  ASSERT_EQ(console.Outputs().size(), 2u);
  EXPECT_EQ(console.Outputs()[0].name, "june.txt");
  EXPECT_EQ(console.Outputs()[1].name, "");  // the printer
  TextLines expected = GregorianMonthReport(CompiledYear(1998), 6, true);
  // Index 2 is the empty line under the title, which the screen and the written grid both lack;
  // the line added next stands for the empty one that ends the output.
  expected.erase(expected.begin() + 2);
  expected.push_back("");
  for (const auto& output : console.Outputs()) {
    EXPECT_TRUE(output.closed);
    EXPECT_TRUE(EndsWith(output.text, "\r\n\r\n"));
    EXPECT_EQ(CrLfLines(output.text), expected);
  }
  // The file name prompt on row 24 over a cleared row 25; the month is shown again afterwards.
  const ScreenImage& asking = console.ScreensAtReads()[3];
  EXPECT_EQ(asking.RowText(24), "請輸入檔名(只按 ENTER 為印字機):");
  EXPECT_EQ(asking.RowText(25), "");
  EXPECT_TRUE(EndsWith(console.ScreensAtReads()[4].RowText(2), "年   六月"));
}

TEST(GregorianMonthScreen, OutputThatFailsShowsItsMessageAndReturnsToTheMonth) {
  MemoryConsole console;
  console.FailOutputs(true);
  console.TypeLine("6");
  console.Type("n");
  console.Type("P");
  console.TypeLine("june.txt");
  console.Type(" ");  // the key after the message
  console.PressKey(keycode::Escape);
  ShowGregorianMonth(console, CompiledYear(1998));
  ASSERT_FALSE(console.ScriptExhausted());
  const auto& reads = console.ScreensAtReads();
  ASSERT_EQ(reads.size(), 6u);
  // Read 4 waits on the failure message, which must name the file. The key pressed there only
  // dismisses it, and read 5 is the month once more.
  EXPECT_NE(reads[4].RowText(24).find("june.txt"), std::string::npos);
  EXPECT_EQ(reads[4].RowText(25), "請按一鍵繼續");
  EXPECT_TRUE(EndsWith(reads[5].RowText(2), "年   六月"));
}

MemoryConsole ShowLunar(int year, const std::vector<std::string>& keys) {
  MemoryConsole console;
  for (const std::string& k : keys) {
    // An entry of several characters ending in a line feed is typed as a line with ENTER; the
    // others go in as plain keys. The closing Esc is added after the loop, so callers leave it
    // out.
    if (k.size() > 1 && k.back() == '\n') {
      console.TypeLine(k.substr(0, k.size() - 1));
    } else {
      console.Type(k);
    }
  }
  console.PressKey(keycode::Escape);
  ShowLunarMonth(console, CompiledYear(year));
  EXPECT_FALSE(console.ScriptExhausted());
  return console;
}

TEST(LunarMonthScreen, LeapFifthMonthOf1998) {
  // Leap choice: 1 or 2 only; other keys are ignored.
  MemoryConsole console = ShowLunar(1998, {"5\n", "x", "2", "n"});
  const auto& reads = console.ScreensAtReads();
  EXPECT_EQ(reads[0].RowText(1), "請輸入戊寅年內的農曆月份 (按 'ENTER' 離開) :");
  EXPECT_EQ(reads[1].RowText(2), "1 :     五月     2 : 閏    五月");
  EXPECT_EQ(reads[1].RowText(3), "請選擇 :");
  const ScreenImage& grid = reads.at(4);
  EXPECT_EQ(grid.RowText(2), std::string(24, ' ') + "戊寅年 (AD 1998 - AD 1999) 閏  五月");
  // After 24 blanks, 戊寅年 takes 6 cells, the years with the blank before them 20 and one more blank
  // follows, so 閏 begins in column 52. Only the leap month's name is red; the rest of the title
  // stays yellow.
  EXPECT_EQ(grid.ColourAt(24 + 28, 2), colour::LightRed);
  EXPECT_EQ(grid.ColourAt(25, 2), colour::Yellow);
  EXPECT_EQ(grid.RowText(3), "");
  // 初一 is Wednesday 24 June 1998; 小暑 (7 July) is a lunar-day cell; days are light red.
  EXPECT_EQ(CellText(grid, 7, 3), "      初一");
  // Column 41 is the left half of 初. In this grid the lunar day stands above the Gregorian date,
  // so the date is checked one row lower.
  EXPECT_EQ(grid.ColourAt(3 * 11 + 8, 7), colour::LightRed);
  EXPECT_EQ(CellText(grid, 8, 3), "  24/ 6/98");
  EXPECT_EQ(grid.ColourAt(3 * 11 + 4, 8), colour::LightGreen);
  EXPECT_NE(grid.FindRow("      小暑"), 0);
  // The rest is the lunar month calendar text.
  const TextLines report = LunarMonthReport(CompiledYear(1998), 105, false);
  for (std::size_t line = 2; line < report.size(); ++line) {
    EXPECT_EQ(grid.RowText(static_cast<int>(line) + 1), TrimTrailingBlanks(report[line])) << line;
  }
}

TEST(LunarMonthScreen, TwelfthMonthIsTheOneOfTheLunarYearBeginningInTheSelectedYear) {
  MemoryConsole console = ShowLunar(2022, {"12\n", "y"});
  const ScreenImage& grid = console.ScreensAtReads().at(2);
  EXPECT_TRUE(EndsWith(grid.RowText(2), "壬寅年 (AD 2022 - AD 2023)   十二月"));
  // 23 December 2022 is a Friday; with sexagenary days the lunar cell holds them in front.
  EXPECT_EQ(CellText(grid, 8, 5), "  23/12/22");
  // The two characters of 初一 take three bytes each in UTF-8, so the last six bytes are the lunar
  // day whatever sexagenary name stands before it.
  EXPECT_EQ(CellText(grid, 7, 5).substr(CellText(grid, 7, 5).size() - 6), "初一");
  // 小寒 and 大寒 of 2023 fall in this month.
  EXPECT_NE(grid.FindRow("小寒"), 0);
  EXPECT_NE(grid.FindRow("大寒"), 0);
}

TEST(LunarMonthScreen, TitleYearsBeforeTheEra) {
  // Year 0 is 1 BC and is followed directly by AD 1, so this title has to change era between its
  // two years.
  EXPECT_TRUE(EndsWith(ShowLunar(0, {"1\n", "n"}).ScreensAtReads()[2].RowText(2), "年 (   1 BC - AD    1)     正月"));
  EXPECT_TRUE(
      EndsWith(ShowLunar(-103, {"1\n", "n"}).ScreensAtReads()[2].RowText(2), "年 ( 104 BC 103 - BC)     正月"));
}

TEST(LunarMonthScreen, PlusAndMinusStepThroughAYearWithALeapFourthMonth) {
  const YearAlmanac& year2020 = CompiledYear(2020);
  // The month list below holds only for a leap fourth month, so the test stops here if the
  // compiled year has another one.
  ASSERT_EQ(year2020.leapMonth, 4);
  MemoryConsole console;
  console.TypeLine("1");
  console.Type("n");
  // Thirteen steps are one more than the twelve needed to pass 閏四月 and reach 十二月, so the last one
  // tests the stop. The two keys alternate because both must step alike.
  for (int i = 0; i < 13; ++i) i % 2 ? console.Type("+") : console.PressExtendedKey(keycode::PageDown);
  for (int i = 0; i < 13; ++i) i % 2 ? console.Type("-") : console.PressExtendedKey(keycode::PageUp);
  console.PressKey(keycode::Escape);
  ShowLunarMonth(console, year2020);
  ASSERT_FALSE(console.ScriptExhausted());
  std::vector<int> forward = {1, 2, 3, 4, 104, 5, 6, 7, 8, 9, 10, 11, 12, 12};
  std::vector<int> expected = forward;
  // The walk back starts at index 11, since index 12 is the 十二月 already showing. Twelve steps
  // reach 正月, and the thirteenth stays there, hence the extra 1.
  for (int i = 11; i >= 0; --i) expected.push_back(forward[static_cast<std::size_t>(i)]);
  expected.push_back(1);
  const auto& reads = console.ScreensAtReads();
  // Two questions come before the 14 + 12 + 1 = 27 grids, which makes 29 reads; the last grid
  // takes Esc.
  ASSERT_EQ(reads.size(), 2 + expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(EndsWith(reads[2 + i].RowText(2), ") " + LunarMonthName(expected[i]))) << i << reads[2 + i].RowText(2);
  }
}

TEST(LunarMonthScreen, EnteringTheLeapNumberOffersTheChoiceAndOneTakesTheNormalMonth) {
  MemoryConsole console = ShowLunar(2020, {"4\n", "1", "n", "+"});
  const auto& reads = console.ScreensAtReads();
  EXPECT_EQ(reads[1].RowText(2), "1 :     四月     2 : 閏    四月");
  EXPECT_TRUE(EndsWith(reads[3].RowText(2), ")     四月"));
  // Plus from the ordinary fourth month leads to its leap month, not to the fifth.
  EXPECT_TRUE(EndsWith(reads[4].RowText(2), ") 閏  四月"));
  // A year without that leap month asks no choice.
  MemoryConsole plain = ShowLunar(2020, {"5\n", "n"});
  // The leap month of 2020 is the fourth, so entering 5 is unambiguous and the second read is
  // already the sexagenary question.
  EXPECT_EQ(plain.ScreensAtReads()[1].RowText(2), "是否列出干支(y/N) ?");
}

TEST(LunarMonthScreen, WrittenGridIsTheScreenWithoutColoursAndNoTrailingEmptyLine) {
  MemoryConsole console = ShowLunar(1998, {"5\n", "2", "n", "p", "leap.txt\n"});
  ASSERT_EQ(console.Outputs().size(), 1u);
  const std::vector<std::string> lines = CrLfLines(console.Outputs()[0].text);
  TextLines expected = LunarMonthReport(CompiledYear(1998), 105, false);
  // Only the title differs from the report. The empty line below it stays and nothing is added at
  // the end, unlike in the Gregorian output.
  expected[1] = std::string(24, ' ') + "戊寅年 (AD 1998 - AD 1999) 閏  五月";
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace tavoli
