#pragma once
// The solar-term table (the 28 terms from 小寒 to the next year's 雨水) and the moon-phase table
// (the four phases of every lunation), both in Hong Kong time.
#include <string>

#include "almanac/text_format.h"
#include "almanac/year_almanac.h"

namespace tavoli {

// 21 lines; the grid lines are 79 bytes.
TextLines TermTableReport(const YearAlmanac& almanac);
// The 38-byte cell of term t (1..28): name, date, time, weekday and lunar date.
std::string TermCell(const YearAlmanac& almanac, int term);

// LastLunation + 8 lines; the grid lines are 90 bytes.
TextLines PhaseTableReport(const YearAlmanac& almanac);
// The 19-byte cell of an HKT instant of lunation i: "30/12/97  0:56 初一".
std::string DateCell(const YearAlmanac& almanac, JD instant, int lunation);

}  // namespace tavoli
