#pragma once
// The week grid of a month calendar, Gregorian or lunar: seven 10-byte cells a week, Sunday first,
// two rows per week between borders. Every piece of a line carries its kind, so that a report
// joins the texts and a screen colours each kind its own way.
#include <string>
#include <vector>

#include "almanac/year_almanac.h"

namespace tavoli::internal {

enum class GridPieceKind {
  Frame,          // borders, "|" and the cells before the first day of a week
  WeekdayName,    // "  星期日  " of the heading
  DayNumber,      // the Gregorian day number, right-aligned
  SexagenaryDay,  // the day's stem and branch, or the blanks in their place
  LunarDay,       // 初一..三十
  Term,           // a solar term's name
  MonthName,      // the lunar month's name on its first day
  Date,           // "dd/mm/yy" of a lunar calendar's day
};

struct GridPiece {
  GridPieceKind kind = GridPieceKind::Frame;
  std::string text;
  bool leapMonth = false;  // a lunar day, term or month name of a day in a leap month
};

struct GridLine {
  std::vector<GridPiece> pieces;
  std::string Text() const;  // the pieces' texts joined
};

// From the heading's top border to the border under the last week.
using MonthGrid = std::vector<GridLine>;

// Gregorian month 1..12 of selectedYear; each day shows its number over its lunar date or solar
// term. showSexagenaryDays writes each day's sexagenary name in front of its number.
MonthGrid GregorianMonthGrid(const YearAlmanac& almanac, int month, bool showSexagenaryDays);
// The lunar month with LunarMonthCode code of the lunar year that begins in selectedYear; each
// day shows its lunar day or solar term over its Gregorian date. Only the heading when the year
// has no such month.
MonthGrid LunarMonthGrid(const YearAlmanac& almanac, int code, bool showSexagenaryDays);

// "公元 1998 年   一月" with the blanks in front, as both calendars of a Gregorian month show it.
std::string GregorianMonthTitle(const YearAlmanac& almanac, int month);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
