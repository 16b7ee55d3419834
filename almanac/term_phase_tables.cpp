/*
 * Builds the solar term table and the moon phase table of the compiled year as lines of tagged
 * pieces, and joins them into report texts under a shared title. Each cell starts from an instant
 * in the almanac: the instant gives the printed date and time, while the start of its civil day
 * gives the lunar date. Pieces also carry whether a date lies in the selected year, and a lunar
 * date's year place and leap flag, so that a caller can style them without reading the text.
 */
#include "almanac/term_phase_tables.h"

#include <optional>

#include "almanac/day_lookup.h"
#include "almanac/gregorian_calendar.h"
#include "almanac/solar_to_lunar.h"
#include "core/calendar_names.h"
#include "core/month_code.h"

namespace tavoli::internal {
namespace {

// The cell's pieces must add up to this: name 4, colon 1, date, time and weekday 15 with their
// blanks, lunar date 18.
inline constexpr int TermCellWidth = 38;
inline constexpr int TermTitleIndent = 29;
inline constexpr int PhaseTitleIndent = 30;
inline constexpr const char* PhaseHeadings[4] = {"朔", "上弦", "望", "下弦"};

TablePiece Frame(std::string text) { return {TablePieceKind::Frame, std::move(text)}; }

TableLine FrameLine(std::string text) { return {{Frame(std::move(text))}}; }

TablePiece DateTimePiece(const YearAlmanac& almanac, const CalendarDateTime& when, std::string text) {
  TablePiece piece{TablePieceKind::DateTime, std::move(text)};
  // Both tables can hold dates of a neighbouring year, and this flag tells those apart.
  piece.inSelectedYear = when.date.year == almanac.selectedYear;
  return piece;
}

TablePiece LunarPiece(TablePieceKind kind, std::string text, LunarYearPlace place, int code) {
  TablePiece piece{kind, std::move(text)};
  piece.place = place;
  piece.leapMonth = IsLeapMonthCode(code);
  return piece;
}

// Odd terms are the sectional terms (節氣), even ones the principal terms (中氣).
TablePieceKind TermKind(int term) {
  return term % 2 == 1 ? TablePieceKind::SectionalTerm : TablePieceKind::PrincipalTerm;
}

// Term t's cell: its name, ":", date, time and weekday, then its lunar date.
void AppendTermCell(TableLine& line, const YearAlmanac& almanac, int t) {
  const JD instant = almanac.termHKT[t];
  // The lookups below count civil days from 0 h, so the time of day is cut off first.
  const JD day = DayStartJD(instant);
  const CalendarDateTime when = JDToDateTime(instant);
  line.pieces.push_back({TermKind(t), TermName(t)});
  line.pieces.push_back(Frame(":"));
  // The cell has room for one character of the weekday: 日 of 星期日.
  const std::string weekday = LastCharacter(WeekdayName(day));
  line.pieces.push_back(DateTimePiece(almanac, when, DayMonthText(when.date) + " " + TimeText(when) + " " + weekday + " "));
  // Looked up separately from the lunar month, so the year's name can be printed even when the
  // month is not known.
  const LunarYearOf year = LunarYearOfDay(almanac, day);
  // In some Julian years 小寒 falls in the last days of December, before the first new moon the
  // record holds; its lunar month and day are not known, and blanks keep the column.
  const std::optional<LunarMonthOfDay> lunar = FindLunarMonthOf(almanac, day);
  // Code 0 means no known month; it goes only to the leap flag, never to LunarMonthName.
  const int code = lunar ? almanac.monthCode[lunar->lunation] : 0;
  line.pieces.push_back(LunarPiece(TablePieceKind::LunarDate,
                                   SexagenaryName(year.name) + "年" +
                                       (lunar ? LunarMonthName(code) + LunarDayName(lunar->day) : Blanks(12)),
                                   year.place, code));
}

// The report's 19 columns are date 8, time 5, lunar day 4 and two blanks. The screen form leaves
// the year out of the date and so needs three fewer.
int PhaseCellWidth(PhaseTableForm form) { return form == PhaseTableForm::Report ? 19 : 16; }

std::string PhaseDateText(const CalendarDate& date, PhaseTableForm form) {
  if (form == PhaseTableForm::Screen) return DayMonthText(date);
  return DateText(date.day, date.month, SignedTwoDigitYear(date.year), 2);
}

TextLines ReportLines(const YearAlmanac& almanac, int titleIndent, const TableGrid& grid) {
  TextLines lines = {"", Blanks(titleIndent) + TableTitle(almanac), ""};
  for (const TableLine& line : grid) lines.push_back(line.Text());
  return lines;
}

}  // namespace

std::string TableLine::Text() const {
  std::string text;
  for (const TablePiece& piece : pieces) text += piece.text;
  return text;
}

std::string TableTitle(const YearAlmanac& almanac) {
  return EraYearText(almanac.selectedYear) + " 年 (" + SexagenaryName(almanac.yearStem, almanac.yearBranch) + "年)";
}

TableGrid TermTable(const YearAlmanac& almanac) {
  const std::string border = "+" + Repeat("-", TermCellWidth) + "+" + Repeat("-", TermCellWidth) + "+";
  TableGrid grid = {FrameLine(border)};
  // 17 + 4 + 17 fills the 38 columns of TermCellWidth; changing that width means changing this
  // too.
  const std::string side = Blanks(17);
  grid.push_back({{Frame("|" + side), {TablePieceKind::SectionalTerm, "節氣"}, Frame(side + "|" + side),
                   {TablePieceKind::PrincipalTerm, "中氣"}, Frame(side + "|")}});
  grid.push_back(FrameLine(border));
  for (int row = 1; row <= 14; ++row) {
    TableLine line;
    // Row 1 holds terms 1 and 2, row 14 terms 27 and 28. The odd term is always on the left, which
    // puts it under 節氣 and agrees with TermKind.
    for (int t = 2 * row - 1; t <= 2 * row; ++t) {
      line.pieces.push_back(Frame("|"));
      AppendTermCell(line, almanac, t);
    }
    line.pieces.push_back(Frame("|"));
    grid.push_back(std::move(line));
  }
  grid.push_back(FrameLine(border));
  return grid;
}

TableGrid PhaseTable(const YearAlmanac& almanac, PhaseTableForm form) {
  const int width = PhaseCellWidth(form);
  const std::string border = "+--------+" + Repeat(Repeat("-", width) + "+", 4);
  TableGrid grid = {FrameLine(border)};
  TableLine heading = {{Frame("|"), {TablePieceKind::MonthHeading, "農曆月份"}, Frame("|")}};
  for (const char* name : PhaseHeadings) {
    // Centres the heading by display width, not by string length. An odd spare column goes to the
    // right: 朔 (2) in 19 columns gets 8 blanks before and 9 after.
    const int before = (width - TextWidth(name)) / 2;
    const int after = width - TextWidth(name) - before;
    heading.pieces.push_back({TablePieceKind::PhaseHeading, Blanks(before) + name + Blanks(after)});
    heading.pieces.push_back(Frame("|"));
  }
  grid.push_back(std::move(heading));
  grid.push_back(FrameLine(border));
  for (int i = 0; i < ListedLunations(almanac); ++i) {
    const int code = almanac.monthCode[i];
    // The place and leap flag belong to the row's lunation, so all its lunar pieces share them,
    // whatever Gregorian year a phase falls in.
    const LunarYearPlace place = LunarYearOfLunation(almanac, i).place;
    TableLine row = {
        {Frame("|"), LunarPiece(TablePieceKind::MonthName, LunarMonthName(code), place, code), Frame("|")}};
    for (int p = 0; p < 4; ++p) {
      // p runs in the order of PhaseHeadings, so the headings and phaseHKT's first index have to
      // stay in step.
      const JD instant = almanac.phaseHKT[p][i];
      const CalendarDateTime when = JDToDateTime(instant);
      row.pieces.push_back(DateTimePiece(almanac, when, PhaseDateText(when.date, form) + " " + TimeText(when) + " "));
      // The lunar day is counted within the row's own month i, so no search through the month list
      // is needed.
      row.pieces.push_back(LunarPiece(TablePieceKind::LunarDate, LunarDayName(LunarDayOf(almanac, DayStartJD(instant), i)),
                                      place, code));
      row.pieces.push_back(Frame("|"));
    }
    grid.push_back(std::move(row));
  }
  grid.push_back(FrameLine(border));
  return grid;
}

TextLines TermTableReport(const YearAlmanac& almanac) { return ReportLines(almanac, TermTitleIndent, TermTable(almanac)); }

TextLines PhaseTableReport(const YearAlmanac& almanac) {
  // Joining the texts drops inSelectedYear, so in the report it is the year digits of the Report
  // form that mark a date of a neighbouring year.
  return ReportLines(almanac, PhaseTitleIndent, PhaseTable(almanac, PhaseTableForm::Report));
}

}  // namespace tavoli::internal
