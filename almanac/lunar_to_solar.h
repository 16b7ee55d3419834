#pragma once
// Lunar date to Gregorian date, answered from the compiled month list only.
#include <optional>
#include <string_view>
#include <vector>

#include "almanac/conversion_outcome.h"
#include "almanac/converted_date.h"
#include "almanac/year_almanac.h"

namespace tavoli {

// The console's wording when no month of the list holds the date.
inline constexpr std::string_view ConsoleLunarDateMissingText = "這一天並不存在.";

// First lunation i in from..lastLunation with monthCode[i] == code and monthLength[i] >= day;
// none when day < 1 or no such month exists.
std::optional<int> FindLunarDate(const YearAlmanac& almanac, int code, int day, int from = 0);

// Describes day `day` of the month at `lunation` (which must hold it).
ConvertedDate DescribeLunarDate(const YearAlmanac& almanac, int lunation, int day);

// The windowed form asks "閏" only for the number of the leap month of the lunar year that begins
// in selectedYear; a leap month of the year before or after in the list cannot be asked for there.
bool OffersLeapChoice(const YearAlmanac& almanac, int month);

// The windowed conversion: the first month from `from` on with that code that has the day.
// Refuses with "此農曆日期並不存在!". The continuation passes from = result.lunar->lunation + 1;
// when it is refused the date shown before stays, without the message.
Result<ConvertedDate> LunarToSolar(const YearAlmanac& almanac, int code, int day, int from = 0);

// The console conversion: every month of the list, in list order, whose code is `month` or
// its leap code and that has the day. Empty when none (the console then writes
// ConsoleLunarDateMissingText); the console itself keeps month to 1..12 and day to 1..30.
std::vector<ConvertedDate> LunarToSolarAllMatches(const YearAlmanac& almanac, int month, int day);

}  // namespace tavoli
