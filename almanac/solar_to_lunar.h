#pragma once
// Gregorian date of the compiled year to lunar date.
#include <optional>

#include "almanac/conversion_outcome.h"
#include "almanac/converted_date.h"
#include "almanac/year_almanac.h"

namespace tavoli {

// Days of Gregorian month `month` in `year` (February by the Julian rule up to 1582); 0 for a
// month outside 1..12. October 1582 counts 31 though 5..14 do not exist.
int DaysInGregorianMonth(int year, int month);
// Month 1..12, day 1..days of the month, and not 5..14 October 1582.
bool GregorianDateExists(int year, int month, int day);

struct LunarMonthOfDay {
  int lunation = 0;  // the month holding the day
  int day = 0;       // lunar day 1..30
};
// The month of the list that holds the civil day `day` (a 0 h JD); none when it lies outside the
// list (before NewMoonDay[0] or on or after NewMoonDay[LastLunation + 1]).
std::optional<LunarMonthOfDay> FindLunarMonthOf(const YearAlmanac& almanac, JD day);

// Month and day of almanac.SelectedYear to lunar date. Refuses with "此公曆日期並不存在!".
Conversion<ConvertedDate> SolarToLunar(const YearAlmanac& almanac, int month, int day);

}  // namespace tavoli
