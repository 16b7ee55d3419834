/*
 * Shows the solar terms and the moon's phases of the compiled year as full-screen tables, one pair
 * in Hong Kong time and one in dynamical time. The Hong Kong tables arrive as ready grids of typed
 * pieces, and this code just picks a colour for each piece; the dynamical ones are laid out here
 * cell by cell from termTD and phaseTD. Control runs one way: a Hong Kong screen opens its
 * dynamical partner on 'E', and when that returns the first screen returns too, without being
 * drawn again.
 */
#include "console/screens/table_screens.h"

#include <string>

#include "almanac/day_lookup.h"
#include "almanac/gregorian_calendar.h"
#include "almanac/term_phase_tables.h"
#include "almanac/text_format.h"
#include "almanac/year_summary.h"
#include "console/screens/lunar_colours.h"
#include "core/calendar_names.h"

namespace tavoli {
namespace {

// Ends the Hong Kong time screens, where IsSwitchKey tests the answer; the dynamical time screens
// use LeavePrompt, since there any key leaves.
inline constexpr const char* SwitchPrompt = "請按一鍵離開, 或按 'E' 轉到曆書時／力學時";
inline constexpr const char* LeavePrompt = "請按一鍵離開";
inline constexpr const char* DynamicalTimeNote = "註: 以上所有顯示時間均為曆書時／力學時";
// A date and time of the dynamical-time phase table: "dd/mm/yy hh:mm:ss".
inline constexpr int PhaseTDCellWidth = 17;

// The colour stays set after the call, so code that goes on with plain console.WriteText must
// first set its own, as the screens do before their prompts.
void Write(ConsoleLayer& console, int colour, const std::string& text) {
  console.SetColour(colour);
  console.WriteText(text);
}

void WriteLine(ConsoleLayer& console, int colour, const std::string& text) {
  Write(console, colour, text);
  console.WriteLineBreak();
}

// Dates of the selected year bright, those of the years around it dark.
int DateColour(const YearAlmanac& almanac, const CalendarDate& date) {
  return date.year == almanac.selectedYear ? colour::LightGreen : colour::Green;
}

bool IsSwitchKey(int key) { return key == 'E' || key == 'e'; }

inline constexpr int SectionalTermColour = colour::LightBlue;
inline constexpr int PrincipalTermColour = colour::LightMagenta;

// Odd numbers are sectional terms and even ones principal terms, so term 1 is light blue and term
// 2 light magenta, matching the two column headings of WriteTermHeader.
int TermNameColour(int term) { return term % 2 == 1 ? SectionalTermColour : PrincipalTermColour; }

// Each kind of piece of the Hong Kong time tables in its colour.
int PieceColour(const TablePiece& piece) {
  // Terms and headings have fixed colours, while dates and lunar names depend on flags the piece
  // carries, because the year a piece belongs to cannot be told from its kind. The return after
  // the switch covers a value outside the listed kinds.
  switch (piece.kind) {
    case TablePieceKind::Frame: return colour::LightGrey;
    case TablePieceKind::SectionalTerm: return SectionalTermColour;
    case TablePieceKind::PrincipalTerm: return PrincipalTermColour;
    case TablePieceKind::MonthHeading: return colour::LightCyan;
    case TablePieceKind::PhaseHeading: return colour::Yellow;
    case TablePieceKind::DateTime: return piece.inSelectedYear ? colour::LightGreen : colour::Green;
    case TablePieceKind::MonthName:
    case TablePieceKind::LunarDate: return LunarMonthColour(piece.place, piece.leapMonth);
  }
  return colour::LightGrey;
}

void WriteTable(ConsoleLayer& console, const TableGrid& grid) {
  for (const TableLine& line : grid) {
    for (const TablePiece& piece : line.pieces) Write(console, PieceColour(piece), piece.text);
    console.SetColour(colour::LightGrey);
    console.WriteLineBreak();
  }
}

// "|", the term's name in its column's colour, ":".
void WriteTermCellStart(ConsoleLayer& console, int term) {
  Write(console, colour::LightGrey, "|");
  Write(console, TermNameColour(term), TermName(term));
  Write(console, colour::LightGrey, ":");
}

// The blanks and the four-cell heading must fill the column between the bars: with 12 before and
// 11 after, 12 + 4 + 11 gives the 27 dashes of the border in ShowTermTableTD.
void WriteTermHeader(ConsoleLayer& console, int before, int after) {
  Write(console, colour::LightGrey, "|" + Blanks(before));
  Write(console, SectionalTermColour, "節氣");
  Write(console, colour::LightGrey, Blanks(after) + "|" + Blanks(before));
  Write(console, PrincipalTermColour, "中氣");
  WriteLine(console, colour::LightGrey, Blanks(after) + "|");
}

std::string TitleYear(const YearAlmanac& almanac) { return EraYearText(almanac.selectedYear); }

}  // namespace

void ShowTermTableHKT(ConsoleLayer& console, const YearAlmanac& almanac) {
  console.ClearScreen();
  console.WriteLineBreak();
  WriteLine(console, colour::Yellow, Blanks(29) + TableTitle(almanac));
  console.SetColour(colour::LightGrey);
  console.WriteLineBreak();
  WriteTable(console, TermTable(almanac));
  const int springs = SpringCount(almanac);
  // The count of spring beginnings in the lunar year decides the note: two give the double-spring
  // line, none the blind-year line, and a count of one writes nothing.
  if (springs == 2 || springs == 0) {
    WriteLine(console, colour::Yellow,
              SexagenaryName(almanac.yearStem, almanac.yearBranch) + "年為" + (springs == 2 ? "雙春兼閏月" : "盲年") + ".");
  }
  console.SetColour(colour::LightGrey);
  console.WriteLineBreak();
  console.WriteText(SwitchPrompt);
  // The dynamical table runs inside this call, so leaving it goes straight back to the caller and
  // not to the Hong Kong table.
  if (IsSwitchKey(console.ReadKeyCode())) ShowTermTableTD(console, almanac);
}

void ShowTermTableTD(ConsoleLayer& console, const YearAlmanac& almanac) {
  console.ClearScreen();
  console.WriteLineBreak();
  WriteLine(console, colour::Yellow, Blanks(22) + TitleYear(almanac) + " 年");
  console.SetColour(colour::LightGrey);
  console.WriteLineBreak();
  const std::string border = "+" + std::string(27, '-') + "+" + std::string(27, '-') + "+";
  WriteLine(console, colour::LightGrey, border);
  WriteTermHeader(console, 12, 11);
  WriteLine(console, colour::LightGrey, border);
  for (int row = 1; row <= 12; ++row) {
    for (int k = 0; k <= 1; ++k) {
      // Terms count from 1 and run across the row: row 1 holds terms 1 and 2, row 12 holds 23 and
      // 24. The odd term thus falls in the left column, under the sectional heading.
      const int term = 2 * row + k - 1;
      const CalendarDateTime when = JDToDateTime(almanac.termTD[term]);
      WriteTermCellStart(console, term);
      Write(console, DateColour(almanac, when.date), DateText(when.date, 5) + "  " + TimeWithSecondsText(when) + " ");
    }
    WriteLine(console, colour::LightGrey, "|");
  }
  WriteLine(console, colour::LightGrey, border);
  WriteLine(console, colour::Yellow, DynamicalTimeNote);
  console.SetColour(colour::LightGrey);
  console.WriteLineBreak();
  console.WriteText(LeavePrompt);
  console.ReadKeyCode();
}

void ShowPhaseTableHKT(ConsoleLayer& console, const YearAlmanac& almanac) {
  console.ClearScreen();
  WriteLine(console, colour::Yellow, Blanks(29) + TableTitle(almanac));
  console.SetColour(colour::LightGrey);
  console.WriteLineBreak();
  WriteTable(console, PhaseTable(almanac, PhaseTableForm::Screen));
  console.WriteText(SwitchPrompt);
  if (IsSwitchKey(console.ReadKeyCode())) ShowPhaseTableTD(console, almanac);
}

void ShowPhaseTableTD(ConsoleLayer& console, const YearAlmanac& almanac) {
  console.ClearScreen();
  WriteLine(console, colour::Yellow, Blanks(33) + TitleYear(almanac) + " 年");
  console.SetColour(colour::LightGrey);
  console.WriteLineBreak();
  // One bar and four groups of 19 characters make 77 cells; the rows below have to keep to that
  // width.
  const std::string border = "+" + Repeat("------------------+", 4);
  WriteLine(console, colour::LightGrey, border);
  Write(console, colour::LightGrey, "|");
  for (const char* heading : {"朔", "上弦", "望", "下弦"}) {
    // Centres the heading in 18 cells. A two-cell heading gets 8 blanks on each side and a
    // four-cell one 7; an odd width would leave the column one cell short, as the same number is
    // used on both sides.
    const int side = (18 - TextWidth(heading)) / 2;
    Write(console, colour::Yellow, Blanks(side) + heading + Blanks(side));
    Write(console, colour::LightGrey, "|");
  }
  console.WriteLineBreak();
  WriteLine(console, colour::LightGrey, border);
  // The last two lunations of the month table are left out.
  for (int i = 0; i <= almanac.lastLunation - 2; ++i) {
    Write(console, colour::LightGrey, "|");
    // The first index of phaseTD is the phase, in the order of the headings above, and the second
    // is the lunation, so one row follows one lunation from its new moon to its last quarter.
    for (int p = 0; p < 4; ++p) {
      const CalendarDateTime when = JDToDateTime(almanac.phaseTD[p][i]);
      const CalendarDate& date = when.date;
      const std::string cell =
          DateText(date.day, date.month, SignedTwoDigitYear(date.year), 2) + " " + TimeWithSecondsText(when);
      // The colour is taken from the full date, not from the cell's text, whose two-digit year
      // could not tell one century from another.
      Write(console, DateColour(almanac, date), cell);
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
