/*
 * Draws the year screen as one box in two passes. DrawYearScreen first writes the box from top to
 * bottom with its left pane blank and one lunar month per row in the right pane, then moves the
 * cursor back to row 4 and writes the year's summary and the menu over the blanks. The line
 * writers work from the cursor's row downwards, so the order of the calls decides which row each
 * line lands in. No key is read here; the cursor is left after the prompt for the caller.
 */
#include "console/screens/year_screen.h"

#include <string>

#include "almanac/holidays.h"
#include "almanac/lunar_year.h"
#include "almanac/text_format.h"
#include "almanac/year_summary.h"
#include "console/screens/lunar_colours.h"
#include "console/screens/start_screen.h"
#include "core/calendar_names.h"
#include "core/month_code.h"

namespace tavoli {

namespace {

// With the three border characters a row is 1 + 37 + 1 + 39 + 1 = 79 cells, one less than the
// screen. A left pane line has 38 cells, its own "|" included, before it would overwrite the
// middle border; the longest menu line, 9, takes 36.
constexpr int LeftPaneWidth = 37;
constexpr int RightPaneWidth = 39;

void WriteBorder(ConsoleLayer& console) {
  console.WriteText("+" + std::string(LeftPaneWidth, '-') + "+" + std::string(RightPaneWidth, '-') + "+");
  console.WriteLineBreak();
}

// Takes 11 cells for years of up to five characters, so the weekday behind it lines up; five cells
// hold a minus sign and four digits. 28 January 1998 gives "28/ 1/ 1998".
void WriteDate(ConsoleLayer& console, const CalendarDate& date) {
  console.WriteNumber(date.day, 2);
  console.WriteText("/");
  console.WriteNumber(date.month, 2);
  console.WriteText("/");
  console.WriteNumber(date.year, 5);
}

void WriteDayMonth(ConsoleLayer& console, JD day) {
  const CalendarDate date = JDToDate(day);
  console.WriteNumber(date.day, 2);
  console.WriteText("/");
  console.WriteNumber(date.month, 2);
}

void WriteMonthRow(ConsoleLayer& console, const YearAlmanac& almanac, int i) {
  const JD start = almanac.newMoonDay[i];
  const int code = almanac.monthCode[i];
  console.SetColour(colour::LightGrey);
  console.WriteText("|" + std::string(LeftPaneWidth, ' ') + "| ");
  console.SetColour(LunarMonthColour(LunarYearOfLunation(almanac, i).place, IsLeapMonthCode(code)));
  console.WriteText(LunarMonthName(code));
  console.WriteText(MonthSizeName(almanac.monthLength[i]));
  console.WriteText(" 初一日");
  console.SetColour(colour::LightGrey);
  console.WriteText(": ");
  const CalendarDate date = JDToDate(start);
  // Bright when the month begins in the selected Gregorian year, dark when its new moon falls in a
  // neighbouring one.
  console.SetColour(date.year == almanac.selectedYear ? colour::LightGreen : colour::Green);
  WriteDate(console, date);
  console.WriteText(" ");
  console.WriteText(WeekdayName(start));
  console.SetColour(colour::LightGrey);
  console.WriteText(" |");
  console.WriteLineBreak();
}

void WriteEmptyBoxRow(ConsoleLayer& console) {
  console.WriteText("|" + std::string(LeftPaneWidth, ' ') + "|" + std::string(RightPaneWidth, ' ') + "|");
  console.WriteLineBreak();
}

// Like the other left pane lines, this rewrites the left border and stops before the middle one,
// so the month already drawn in the same row survives.
void WriteGregorianYearLine(ConsoleLayer& console, const YearAlmanac& almanac) {
  const int year = almanac.selectedYear;
  console.SetColour(colour::LightGrey);
  console.WriteText("| ");
  console.SetColour(colour::LightGreen);
  console.WriteText(EraYearText(year, 4, 2) + " 年 ");
  if (almanac.isLeapYear) {
    console.SetColour(colour::LightMagenta);
    console.WriteText("(閏年)");
    console.SetColour(colour::LightGreen);
    console.WriteText(" 共有 366 天.");
  } else {
    console.WriteText("(平年) 共有 365 天.");
  }
  console.WriteLineBreak();
}

// Leap here means a lunar year with an extra month, independent of the Gregorian line above: 1998
// is a common Gregorian year but a leap lunar one.
void WriteLunarYearLine(ConsoleLayer& console, const YearAlmanac& almanac) {
  console.SetColour(colour::LightGrey);
  console.WriteText("| ");
  console.SetColour(colour::LightCyan);
  console.WriteText("農曆 " + SexagenaryName(almanac.yearStem, almanac.yearBranch) + " 年 ");
  if (IsLeapLunarYear(almanac)) {
    console.SetColour(colour::LightRed);
    console.WriteText("(閏年)");
  } else {
    console.WriteText("(平年)");
  }
  console.SetColour(colour::LightCyan);
  console.WriteText(" 共有 ");
  console.WriteNumber(almanac.lunarYearDays, 0);
  console.WriteText(" 天.");
  console.WriteLineBreak();
}

void WriteApsidesLine(ConsoleLayer& console, const YearAlmanac& almanac) {
  console.SetColour(colour::LightGrey);
  console.WriteText("| 過近日點:");
  WriteDayMonth(console, almanac.perihelionDay);
  console.WriteBlanks(4);
  console.WriteText("過遠日點:");
  WriteDayMonth(console, almanac.aphelionDay);
  console.WriteLineBreak();
}

void WriteDeltaTLine(ConsoleLayer& console, const YearAlmanac& almanac) {
  const int year = almanac.selectedYear;
  console.SetColour(colour::LightGrey);
  // The label follows the change of name in 1984: 1983 shows ET, 1984 shows TDT.
  console.WriteText(year < 1984 ? "| ET" : "| TDT");
  console.WriteText(" - UTC = ");
  const HoursMinutesSeconds split = YearDeltaT(almanac);
  console.WriteNumber(split.hour, 2);
  console.WriteText(" 時 ");
  console.WriteNumber(split.minute, 2);
  console.WriteText(" 分 ");
  // One decimal already needs three characters, so the width of 2 adds no blank: 3.2 is written as
  // "3.2".
  console.WriteDecimal(split.second, 2, 1);
  console.WriteText(" 秒");
  console.WriteLineBreak();
}

void WriteMenu(ConsoleLayer& console, int year) {
  console.SetColour(colour::LightGrey);
  // One answer decides both the H line and the wording of P, which mentions the left-out holidays
  // only in a year that has a list.
  const bool holidays = HasHolidayList(year);
  for (std::string_view line : {"| 1   : 農曆日轉公曆日", "| 2   : 公曆日轉農曆日", "| 3   : 干支日轉公曆日(及農曆日)",
                                "| 4   : 干支年轉公曆年", "| 5   : 公曆年轉干支年", "| 6   : 顯示一個公曆月",
                                "| 7   : 顯示一個農曆月", "| 8   : 顯示廿四節氣日期及時間",
                                "| 9   : 顯示朔、望及上下弦日期及時間"}) {
    console.WriteText(line);
    console.WriteLineBreak();
  }
  if (holidays) {
    console.WriteText("| H   : 顯示是年重要節日及公眾假期");
    console.WriteLineBreak();
  }
  console.WriteText("| 0   : 改變公曆年份");
  console.WriteLineBreak();
  console.WriteText("| +/- : 將公曆年份增／減一年");
  console.WriteLineBreak();
  console.WriteText(holidays ? "| P   : 輸出是年所有資料(節期除外)" : "| P   : 輸出是年所有資料");
  console.WriteLineBreak();
}

}  // namespace

void DrawYearScreen(ConsoleLayer& console, const YearAlmanac& almanac) {
  console.ClearScreen();
  console.SetColour(colour::LightCyan);
  console.WriteText(ProgramTitle);
  console.WriteLineBreak();
  console.SetColour(colour::LightGreen);
  console.WriteText(AuthorLine());
  console.WriteLineBreak();
  console.SetColour(colour::LightGrey);
  WriteBorder(console);
  // lastLunation is an index, not a count, so the loop includes it. The months fill rows 4 to 4 +
  // lastLunation, the two empty rows follow, and the border stands in row 7 + lastLunation. The
  // box must not scroll, or the fixed rows used below would no longer match it.
  for (int i = 0; i <= almanac.lastLunation; ++i) WriteMonthRow(console, almanac, i);
  console.SetColour(colour::LightGrey);
  WriteEmptyBoxRow(console);
  WriteEmptyBoxRow(console);
  WriteBorder(console);

  console.MoveCursor(1, 4);
  WriteGregorianYearLine(console, almanac);
  WriteLunarYearLine(console, almanac);
  WriteApsidesLine(console, almanac);
  WriteDeltaTLine(console, almanac);
  WriteMenu(console, almanac.selectedYear);

  // The second empty row of the box: with lastLunation 15 the months end in row 19, and the prompt
  // goes into row 21, above the border in row 22. The menu starts in row 8 and has 12 lines, 13
  // with H.
  console.MoveCursor(1, 6 + almanac.lastLunation);
  console.SetColour(colour::LightGrey);
  console.WriteText("| ");
  console.SetColour(colour::Yellow);
  console.WriteText("你的選擇是 ('ESC' 離開) : ");
  console.SetColour(colour::LightGrey);
}

}  // namespace tavoli
