#pragma once
// The solar-term table (the 28 terms from 小寒 to the next year's 雨水) and the moon-phase table
// (the four phases of every lunation), both in Hong Kong time. As with the month grid, every
// piece of a line carries its kind: the report joins the texts, a screen colours each kind.
#include <string>
#include <vector>

#include "almanac/lunar_year.h"
#include "almanac/text_format.h"
#include "almanac/year_almanac.h"

namespace tavoli {

enum class TablePieceKind {
  Frame,          // borders, "|", ":" and the blanks beside the term table's headings
  SectionalTerm,  // "節氣" and the names of the odd terms (小寒, 立春, ...)
  PrincipalTerm,  // "中氣" and the names of the even terms (大寒, 雨水, ...)
  MonthHeading,   // "農曆月份"
  PhaseHeading,   // "朔", "上弦", "望", "下弦" with the blanks that centre them
  DateTime,       // an instant's date and time; in the term table also its weekday and a blank
  MonthName,      // the lunar month of a phase table row
  LunarDate,      // a term's lunar year, month and day; a phase's lunar day
};

struct TablePiece {
  TablePieceKind kind = TablePieceKind::Frame;
  std::string text;
  bool inSelectedYear = true;  // a DateTime whose date falls in selectedYear
  LunarYearPlace place = LunarYearPlace::OfSelectedYear;  // the lunar year of a MonthName or LunarDate
  bool leapMonth = false;                                 // a MonthName or LunarDate in a leap month
};

struct TableLine {
  std::vector<TablePiece> pieces;
  std::string Text() const;  // the pieces' texts joined
};

// From the top border to the bottom border.
using TableGrid = std::vector<TableLine>;

// "公元 1998 年 (戊寅年)": the year above both tables.
std::string TableTitle(const YearAlmanac& almanac);

// 14 rows of two 38-byte cells ("小寒: 5/ 1 21:18 一 丁丑年  十二月初七"); the lines are 79 bytes.
TableGrid TermTable(const YearAlmanac& almanac);

// The phase table's dates: "30/12/97" in the report file, "30/12" on the 80-column screen.
enum class PhaseTableForm { Report, Screen };
// A row for every lunation: its month, then each phase's date, time and lunar day
// ("30/12/97  0:56 初一" or "30/12  0:56 初一").
TableGrid PhaseTable(const YearAlmanac& almanac, PhaseTableForm form);

// The report files' texts: an empty line, the title, an empty line and the grid.
TextLines TermTableReport(const YearAlmanac& almanac);
TextLines PhaseTableReport(const YearAlmanac& almanac);

}  // namespace tavoli
