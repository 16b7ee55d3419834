#pragma once
// The Gregorian and the lunar month calendars of the compiled year: week grids of seven 10-byte
// cells, Sunday first, two rows per week.
#include <vector>

#include "almanac/text_format.h"
#include "almanac/year_almanac.h"

namespace tavoli {

// Calendar of Gregorian month 1..12 of SelectedYear; each day shows its number over its lunar
// date or solar term. showGanzhiDays writes each day's sexagenary name in front of its number.
TextLines GregorianMonthReport(const YearAlmanac& almanac, int month, bool showGanzhiDays);

// Calendar of the lunar month with LunarMonthCode code (1..12, 101..112) of the lunar year that
// begins in SelectedYear; each day shows its lunar day or solar term over its Gregorian date.
// Empty when the year has no such month.
TextLines LunarMonthReport(const YearAlmanac& almanac, int code, bool showGanzhiDays);

// The codes of the lunar year's months in order: 1..12, with LeapMonth + 100 right after LeapMonth.
std::vector<int> LunarYearMonthCodes(const YearAlmanac& almanac);

// The lunation LunarMonthReport shows for code; -1 when there is none. A regular 十月, 十一月 or
// 十二月 found below lunation 5 belongs to the lunar year before, so the later one is taken.
int LunationOfMonthCode(const YearAlmanac& almanac, int code);

}  // namespace tavoli
