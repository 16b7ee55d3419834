#pragma once
// The Gregorian and the lunar month calendars of the compiled year as report texts: a title over
// the month's week grid (almanac/month_grid.h).
#include "almanac/lunar_year.h"  // LunarYearMonthCodes, LunationOfMonthCode
#include "almanac/text_format.h"
#include "almanac/year_almanac.h"

namespace tavoli::internal {

// Calendar of Gregorian month 1..12 of selectedYear; each day shows its number over its lunar
// date or solar term. showSexagenaryDays writes each day's sexagenary name in front of its number.
TextLines GregorianMonthReport(const YearAlmanac& almanac, int month, bool showSexagenaryDays);

// Calendar of the lunar month with LunarMonthCode code (1..12, 101..112) of the lunar year that
// begins in selectedYear; each day shows its lunar day or solar term over its Gregorian date.
// Empty when the year has no such month.
TextLines LunarMonthReport(const YearAlmanac& almanac, int code, bool showSexagenaryDays);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
