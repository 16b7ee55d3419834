#pragma once
// Gregorian date of the compiled year to lunar date.
#include <optional>

#include "almanac/conversion_outcome.h"
#include "almanac/converted_date.h"
#include "almanac/gregorian_calendar.h"  // DaysInGregorianMonth, GregorianDateExists
#include "almanac/year_almanac.h"

namespace tavoli {

struct LunarMonthOfDay {
  int lunation = 0;  // the month holding the day
  int day = 0;       // lunar day 1..30
};
// The month of the list that holds the civil day `day` (a 0 h JD); none when it lies outside the
// list (before newMoonDay[0] or on or after newMoonDay[lastLunation + 1]).
std::optional<LunarMonthOfDay> FindLunarMonthOf(const YearAlmanac& almanac, JD day);

// Month and day of almanac.selectedYear to lunar date. Refuses with "此公曆日期並不存在!".
Result<ConvertedDate> SolarToLunar(const YearAlmanac& almanac, int month, int day);

}  // namespace tavoli
