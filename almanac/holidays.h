#pragma once
// The public holidays of Hong Kong and the further festivals of a year, by fixed rules with the
// years in which each applies, and Easter.
#include <string>
#include <vector>

#include "almanac/text_format.h"
#include "almanac/year_almanac.h"

namespace tavoli {

// Whether the almanac has a holiday list for the year: the rules start in 1843.
bool HasHolidayList(int year);

// Day value (0 h) of Easter Sunday by the Gregorian computus, with truncating integer division,
// applied unchanged to every year (before 1583 DateToJD reads the result as a Julian date).
JD EasterJD(int year);

struct HolidayDay {
  std::string name;  // as in the holiday report, e.g. "農曆年初一"
  JD day = 0;
};

// The public holidays of SelectedYear in report order (those whose years include it).
std::vector<HolidayDay> PublicHolidays(const YearAlmanac& almanac);
// The festivals of SelectedYear in report order; the first is always 大除夕, the last 小除夕.
std::vector<HolidayDay> Festivals(const YearAlmanac& almanac);
// Lunar day name of the last day of the previous lunar year: "廿九" or "三十".
std::string LunarNewYearEveDayName(const YearAlmanac& almanac);
// " 1/ 1/1998 星期四": day and month right-aligned in 2, year in 4, weekday.
std::string HolidayDateText(JD day);

// The holiday list: all Sundays, the public holidays, the festivals; it ends with the 小除夕 line.
TextLines HolidayReport(const YearAlmanac& almanac);
// The lines of a holiday list up to and including the first one that begins with "小除夕" (all of
// them when none does): what the whole-year text and the printed list take.
TextLines HolidayLinesThroughNewYearsEve(const TextLines& lines);

}  // namespace tavoli
