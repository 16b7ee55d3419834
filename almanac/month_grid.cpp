/*
 * Lays out a Gregorian or a lunar month as lines of pieces tagged with their kind. Both grid
 * functions start from the same heading and give AppendWeeks two callbacks, one for the upper and
 * one for the lower row of cells, which it calls with a day's index in the month. AppendWeeks
 * alone cuts the month into weeks and adds the bars, leading blanks and borders. A callback
 * therefore has to return pieces that together fill exactly CellWidth columns, or every bar to
 * their right is displaced.
 */
#include "almanac/month_grid.h"

#include <functional>

#include "almanac/day_lookup.h"
#include "almanac/gregorian_calendar.h"
#include "almanac/month_reports.h"
#include "almanac/text_format.h"
#include "core/calendar_names.h"
#include "core/month_code.h"

namespace tavoli::internal {
namespace {

inline constexpr int CellWidth = 10;
inline constexpr int TitleIndent = 30;

GridPiece Frame(std::string text) { return {GridPieceKind::Frame, std::move(text), false}; }

GridLine Border(int cells) { return {{Frame(Repeat("+----------", cells) + "+")}}; }

GridLine WeekdayHeading() {
  GridLine line;
  // Any Sunday: 2000-01-02.
  const JD sunday = DateToJD(2000, 1, 2);
  for (int w = 0; w < 7; ++w) {
    line.pieces.push_back(Frame("|"));
    line.pieces.push_back({GridPieceKind::WeekdayName, "  " + WeekdayName(sunday + w) + "  ", false});
  }
  line.pieces.push_back(Frame("|"));
  return line;
}

MonthGrid Heading() { return {Border(7), WeekdayHeading(), Border(7)}; }

// One day's cell as its pieces (10 bytes in all), given the day's index in the month.
using CellPieces = std::function<std::vector<GridPiece>(int)>;

// The week rows of count days from first: an upper and a lower row of cells, then a border as
// wide as the days of the week.
void AppendWeeks(MonthGrid& grid, JD first, int count, const CellPieces& upper, const CellPieces& lower) {
  // start and end are day indices, not weekdays. For 31 days from a Wednesday the weeks are 0..3,
  // 4..10, 11..17, 18..24 and 25..30.
  int start = 0;
  while (start < count) {
    int end = start;  // last index of the week
    while (end + 1 < count && WeekdayOf(first + end + 1) != 0) ++end;
    for (const CellPieces* cell : {&upper, &lower}) {
      GridLine line;
      // Only the first week can start after Sunday. A Wednesday start (3) gives three blank cells
      // and then the bar that opens its own cell; later weeks get the bar alone.
      line.pieces.push_back(Frame(Repeat("|" + Blanks(CellWidth), WeekdayOf(first + start)) + "|"));
      for (int i = start; i <= end; ++i) {
        for (GridPiece& piece : (*cell)(i)) line.pieces.push_back(std::move(piece));
        line.pieces.push_back(Frame("|"));
      }
      grid.push_back(std::move(line));
    }
    // The width follows the last day's weekday: seven cells after a Saturday, six when the month
    // ends on a Friday.
    grid.push_back(Border(WeekdayOf(first + end) + 1));
    start = end + 1;
  }
}

}  // namespace

std::string GridLine::Text() const {
  std::string text;
  for (const GridPiece& piece : pieces) text += piece.text;
  return text;
}

std::string GregorianMonthTitle(const YearAlmanac& almanac, int month) {
  return Blanks(TitleIndent) + EraYearText(almanac.selectedYear) + " 年 " + GregorianMonthName(month);
}

MonthGrid GregorianMonthGrid(const YearAlmanac& almanac, int month, bool showSexagenaryDays) {
  const int year = almanac.selectedYear;
  const JD first = DateToJD(year, month, 1);
  // The difference of the two firsts counts the days that really pass between them. December asks
  // for month 13, so DateToJD has to carry that into the next January.
  const int count = static_cast<int>(Round(DateToJD(year, month + 1, 1) - first));
  MonthGrid grid = Heading();
  AppendWeeks(
      grid, first, count,
      [&](int i) {
        // The name or its four blanks plus six columns of number make ten, so the numbers stay in
        // place with the names switched off.
        return std::vector<GridPiece>{
            {GridPieceKind::SexagenaryDay, showSexagenaryDays ? SexagenaryDayName(first + i) : Blanks(4), false},
            {GridPieceKind::DayNumber, RightAligned(DayNumberInMonth(year, month, i), 6), false}};
      },
      [&](int i) {
        const JD s = first + i;
        // A Gregorian month spans more than one lunar month, so the lunation and its leap flag are
        // looked up anew for each day.
        const int lunation = LunationOfDay(almanac, s);
        const int code = almanac.monthCode[lunation];
        const bool leap = IsLeapMonthCode(code);
        // The term is tested first: a day that has a term and also begins a lunar month shows the
        // term, not the month's name.
        if (int t = TermOnDay(almanac, s, 1, 24)) return std::vector<GridPiece>{{GridPieceKind::Term, Blanks(6) + TermName(t), leap}};
        const int lunarDay = LunarDayOf(almanac, s, lunation);
        if (lunarDay == 1) return std::vector<GridPiece>{{GridPieceKind::MonthName, Blanks(2) + LunarMonthName(code), leap}};
        return std::vector<GridPiece>{{GridPieceKind::LunarDay, Blanks(6) + LunarDayName(lunarDay), leap}};
      });
  return grid;
}

MonthGrid LunarMonthGrid(const YearAlmanac& almanac, int code, bool showSexagenaryDays) {
  MonthGrid grid = Heading();
  const int lunation = LunationOfMonthCode(almanac, code);
  // Leaves before the negative index could reach newMoonDay and monthLength.
  if (lunation < 0) return grid;
  const bool leap = IsLeapMonthCode(code);
  const JD first = almanac.newMoonDay[lunation];
  AppendWeeks(
      grid, first, almanac.monthLength[lunation],
      [&](int i) {
        const JD s = first + i;
        GridPiece sexagenary{GridPieceKind::SexagenaryDay, showSexagenaryDays ? SexagenaryDayName(s) + Blanks(2) : Blanks(6),
                             false};
        // The search runs to term 28, not 24 as in the Gregorian grid, because a lunar year
        // continues past 31 December.
        if (int t = TermOnDay(almanac, s, 1, 28)) return std::vector<GridPiece>{sexagenary, {GridPieceKind::Term, TermName(t), leap}};
        // Index 0 is the new moon day, so the lunar day is simply i + 1.
        return std::vector<GridPiece>{sexagenary, {GridPieceKind::LunarDay, LunarDayName(i + 1), leap}};
      },
      [&](int i) {
        const CalendarDate date = JDToDate(first + i);
        return std::vector<GridPiece>{
            {GridPieceKind::Date, Blanks(2) + DateText(date.day, date.month, TwoDigitYear(date.year), 2), false}};
      });
  return grid;
}

}  // namespace tavoli::internal
