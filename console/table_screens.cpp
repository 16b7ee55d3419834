/*
 * Shows the solar terms and the moon's phases of the compiled year as full-screen tables, each in
 * a Hong Kong time and a dynamical time form. A Hong Kong table waits for one key, and E in either
 * case leads on to its dynamical time table; other keys return to the caller. The dynamical time
 * table returns after one key, through the Hong Kong table's function to that function's caller,
 * without drawing the first table again. The cells are built from fixed-width pieces that must add
 * up to the dashes in the border strings, so a change to one needs a change to the other.
 */
#include "console/table_screens.h"

#include <optional>
#include <string>

#include "almanac/day_lookup.h"
#include "almanac/gregorian_calendar.h"
#include "almanac/lunar_year.h"
#include "almanac/solar_to_lunar.h"
#include "almanac/text_format.h"
#include "almanac/year_summary.h"
#include "console/instant_parts.h"
#include "console/lunar_colours.h"
#include "core/calendar_names.h"
#include "core/month_code.h"

namespace tavoli {
namespace {

inline constexpr const char* SwitchPrompt = "請按一鍵離開, 或按 'E' 轉到曆書時／力學時";
inline constexpr const char* LeavePrompt = "請按一鍵離開";
inline constexpr const char* DynamicalTimeNote = "註: 以上所有顯示時間均為曆書時／力學時";
// A date and time of the dynamical-time phase table: "dd/mm/yy hh:mm:ss".
inline constexpr int PhaseTDCellWidth = 17;

// The colour stays set afterwards, so a direct console.WriteText that follows uses it unless
// another is set first.
void Write(ConsoleLayer& console, int colour, const std::string& text) {
  console.SetColour(colour);
  console.WriteText(text);
}

void WriteLine(ConsoleLayer& console, int colour, const std::string& text) {
  Write(console, colour, text);
  console.WriteLineBreak();
}

// Dates of the selected year bright, those of the years around it dark.
int DateColour(const YearAlmanac& a, const InstantParts& instant) {
  return instant.date.year == a.SelectedYear ? colour::LightGreen : colour::Green;
}

std::string TimeWithSeconds(const InstantParts& instant) {
  return TimeText(instant.hour, instant.minute) + ":" + RightAligned(instant.second, 2);
}

bool IsSwitchKey(int key) { return key == 'E' || key == 'e'; }

// k is the column: 0 for 節氣, 1 for 中氣. The two colours are those WriteTermHeader gives the
// headings.
int TermNameColour(int k) { return k == 0 ? colour::LightBlue : colour::LightMagenta; }

// "|", the term's name in its column's colour, ":".
void WriteTermCellStart(ConsoleLayer& console, int term, int k) {
  Write(console, colour::LightGrey, "|");
  Write(console, TermNameColour(k), TermName(term));
  Write(console, colour::LightGrey, ":");
}

// before + 4 + after must equal the dashes of one border column, as a heading is 4 cells wide: 17
// + 4 + 17 = 38 in the Hong Kong table, 12 + 4 + 11 = 27 in the other.
void WriteTermHeader(ConsoleLayer& console, int before, int after) {
  Write(console, colour::LightGrey, "|" + Blanks(before));
  Write(console, colour::LightBlue, "節氣");
  Write(console, colour::LightGrey, Blanks(after) + "|" + Blanks(before));
  Write(console, colour::LightMagenta, "中氣");
  WriteLine(console, colour::LightGrey, Blanks(after) + "|");
}

// Fills 38 cells: 5 for the term's name and colon, 15 for date, time and weekday, and 18 for the
// lunar year, month and day. Only the last character of the weekday's name is used, to keep to
// that width.
void WriteHKTTermCell(ConsoleLayer& console, const YearAlmanac& a, int term, int k) {
  const InstantParts instant = SplitInstant(a.TermHKT[term]);
  WriteTermCellStart(console, term, k);
  Write(console, DateColour(a, instant),
        DayMonthText(instant.date) + " " + TimeText(instant.hour, instant.minute) + " " +
            LastCharacter(WeekdayName(instant.day)) + " ");
  // In some years 小寒 falls in the last days of December, before the first new moon the record
  // holds; its lunar month and day are not known, and blanks keep the column.
  const std::optional<LunarMonthOfDay> lunar = FindLunarMonthOf(a, instant.day);
  // Code 0 only stands in for a missing month while the colour is chosen. The year is looked up by
  // day rather than by lunation, so its name can be shown even without a month. The 12 blanks are
  // 8 cells of month name and 4 of day name.
  const int code = lunar ? a.MonthCode[lunar->lunation] : 0;
  const LunarYearOf year = LunarYearOfDay(a, instant.day);
  Write(console, LunarMonthColour(year.place, IsLeapMonthCode(code)),
        LunarYearName(year.name) + "年" + (lunar ? LunarMonthName(code) + LunarDayName(lunar->day) : Blanks(12)));
  console.SetColour(colour::LightGrey);
}

std::string TitleYear(const YearAlmanac& a) { return EraYearText(a.SelectedYear); }

std::string TitleLunarYear(const YearAlmanac& a) {
  return " 年 (" + LunarYearName(a.YearStem, a.YearBranch) + "年)";
}

}  // namespace

void ShowTermTableHKT(ConsoleLayer& console, const YearAlmanac& a) {
  console.ClearScreen();
  console.WriteLineBreak();
  WriteLine(console, colour::Yellow, Blanks(29) + TitleYear(a) + TitleLunarYear(a));
  console.SetColour(colour::LightGrey);
  console.WriteLineBreak();
  const std::string border = "+" + std::string(38, '-') + "+" + std::string(38, '-') + "+";
  WriteLine(console, colour::LightGrey, border);
  WriteTermHeader(console, 17, 17);
  WriteLine(console, colour::LightGrey, border);
  // 14 rows of two cover terms 1 to 28, odd ones on the left and even ones on the right: row 1 has
  // terms 1 and 2, row 14 has 27 and 28.
  for (int row = 1; row <= 14; ++row) {
    for (int k = 0; k <= 1; ++k) WriteHKTTermCell(console, a, 2 * row + k - 1, k);
    WriteLine(console, colour::LightGrey, "|");
  }
  WriteLine(console, colour::LightGrey, border);
  // A lunar year with one spring gets no remark. The remark takes a row of its own, which moves
  // the prompt from row 23 to row 24, still within the screen's 25.
  const int springs = SpringCount(a);
  if (springs == 2 || springs == 0) {
    WriteLine(console, colour::Yellow,
              LunarYearName(a.YearStem, a.YearBranch) + "年為" + (springs == 2 ? "雙春兼閏月" : "盲年") + ".");
  }
  console.SetColour(colour::LightGrey);
  console.WriteLineBreak();
  console.WriteText(SwitchPrompt);
  if (IsSwitchKey(console.ReadKeyCode())) ShowTermTableTD(console, a);
}

void ShowTermTableTD(ConsoleLayer& console, const YearAlmanac& a) {
  console.ClearScreen();
  console.WriteLineBreak();
  WriteLine(console, colour::Yellow, Blanks(22) + TitleYear(a) + " 年");
  console.SetColour(colour::LightGrey);
  console.WriteLineBreak();
  const std::string border = "+" + std::string(27, '-') + "+" + std::string(27, '-') + "+";
  WriteLine(console, colour::LightGrey, border);
  WriteTermHeader(console, 12, 11);
  WriteLine(console, colour::LightGrey, border);
  // Two rows fewer than in Hong Kong time: terms 1 to 24 only.
  for (int row = 1; row <= 12; ++row) {
    for (int k = 0; k <= 1; ++k) {
      const int term = 2 * row + k - 1;
      const InstantParts instant = SplitInstant(a.TermTD[term]);
      WriteTermCellStart(console, term, k);
      // The colour follows the date in dynamical time, so a term close to New Year can be bright
      // here and dark in the Hong Kong table. The cell fills 27 cells: 5 for name and colon, 11
      // for the date, 2 blanks, 8 for the time and 1 blank.
      Write(console, DateColour(a, instant),
            DateText(instant.date, 5) + "  " + TimeWithSeconds(instant) + " ");
    }
    WriteLine(console, colour::LightGrey, "|");
  }
  WriteLine(console, colour::LightGrey, border);
  WriteLine(console, colour::Yellow, DynamicalTimeNote);
  console.SetColour(colour::LightGrey);
  console.WriteLineBreak();
  console.WriteText(LeavePrompt);
  // The key's value is dropped; the read only keeps the table on the screen until the user is
  // done.
  console.ReadKeyCode();
}

// Has no blank row above the title or before the prompt, unlike the term tables, because its
// length varies: the prompt stands in row 8 + LastLunation, row 22 for a LastLunation of 14.
void ShowPhaseTableHKT(ConsoleLayer& console, const YearAlmanac& a) {
  console.ClearScreen();
  WriteLine(console, colour::Yellow, Blanks(29) + TitleYear(a) + TitleLunarYear(a));
  console.SetColour(colour::LightGrey);
  console.WriteLineBreak();
  const std::string border = "+--------+" + Repeat("----------------+", 4);
  WriteLine(console, colour::LightGrey, border);
  Write(console, colour::LightGrey, "|");
  Write(console, colour::LightCyan, "農曆月份");
  Write(console, colour::LightGrey, "|");
  for (const char* heading : {"朔", "上弦", "望", "下弦"}) {
    // Centring by equal halves fills the column only for headings of even width. 朔 takes 2 cells
    // and gets 7 blanks on each side, 上弦 takes 4 and gets 6.
    const int side = (16 - TextWidth(heading)) / 2;
    Write(console, colour::Yellow, Blanks(side) + heading + Blanks(side));
    Write(console, colour::LightGrey, "|");
  }
  console.WriteLineBreak();
  WriteLine(console, colour::LightGrey, border);
  // The second condition stops the rows at MonthCapacity even if LastLunation were larger.
  for (int i = 0; i <= a.LastLunation && i < MonthCapacity; ++i) {
    const int code = a.MonthCode[i];
    const int rowColour = LunarMonthColour(LunarYearOfLunation(a, i).place, IsLeapMonthCode(code));
    Write(console, colour::LightGrey, "|");
    Write(console, rowColour, LunarMonthName(code));
    Write(console, colour::LightGrey, "|");
    for (int p = 0; p < 4; ++p) {
      const InstantParts instant = SplitInstant(a.PhaseHKT[p][i]);
      Write(console, DateColour(a, instant),
            DayMonthText(instant.date) + " " + TimeText(instant.hour, instant.minute) + " ");
      // The lunar day is counted in the row's own lunation i and shares the month name's colour.
      // With 12 cells of date and time before it, its 4 cells complete the 16 of the column.
      Write(console, rowColour, LunarDayName(LunarDayOf(a, instant.day, i)));
      Write(console, colour::LightGrey, "|");
    }
    console.WriteLineBreak();
  }
  WriteLine(console, colour::LightGrey, border);
  console.WriteText(SwitchPrompt);
  if (IsSwitchKey(console.ReadKeyCode())) ShowPhaseTableTD(console, a);
}

void ShowPhaseTableTD(ConsoleLayer& console, const YearAlmanac& a) {
  console.ClearScreen();
  WriteLine(console, colour::Yellow, Blanks(33) + TitleYear(a) + " 年");
  console.SetColour(colour::LightGrey);
  console.WriteLineBreak();
  const std::string border = "+" + Repeat("------------------+", 4);
  WriteLine(console, colour::LightGrey, border);
  Write(console, colour::LightGrey, "|");
  for (const char* heading : {"朔", "上弦", "望", "下弦"}) {
    const int side = (18 - TextWidth(heading)) / 2;
    Write(console, colour::Yellow, Blanks(side) + heading + Blanks(side));
    Write(console, colour::LightGrey, "|");
  }
  console.WriteLineBreak();
  WriteLine(console, colour::LightGrey, border);
  // The last two lunations of the month table are left out.
  for (int i = 0; i <= a.LastLunation - 2; ++i) {
    Write(console, colour::LightGrey, "|");
    for (int p = 0; p < 4; ++p) {
      const InstantParts instant = SplitInstant(a.PhaseTD[p][i]);
      const std::string cell =
          DateText(instant.date.day, instant.date.month, SignedTwoDigitYear(instant.date.year), 2) + " " + TimeWithSeconds(instant);
      Write(console, DateColour(a, instant), cell);
      // A year from -99 to -10 takes three cells; the blank before "|" gives way so that the row
      // keeps its 77 cells and does not run past the screen's edge.
      Write(console, colour::LightGrey, TextWidth(cell) > PhaseTDCellWidth ? "|" : " |");
    }
    console.WriteLineBreak();
  }
  WriteLine(console, colour::LightGrey, border);
  WriteLine(console, colour::Yellow, DynamicalTimeNote);
  console.SetColour(colour::LightGrey);
  console.WriteLineBreak();
  console.WriteText(LeavePrompt);
  console.ReadKeyCode();
}

}  // namespace tavoli
