/*
 * Answers lunar dates by searching the compiled month list for a month code that has the day, then
 * hands the lunation found to DescribeDayOfLunation. LunarToSolar takes one match;
 * LunarToSolarAllMatches collects them all.
 */
#include "almanac/lunar_to_solar.h"

#include <algorithm>

#include "core/month_code.h"

namespace tavoli {

bool OffersLeapChoice(const YearAlmanac& almanac, int month) {
  return almanac.leapMonth != 0 && month == almanac.leapMonth;
}

std::optional<int> FindLunarDate(const YearAlmanac& almanac, int code, int day, int from) {
  if (day < 1) return std::nullopt;
  // A month that is too short is passed over: day 30 skips a 29-day month and may match a later
  // one with the same code.
  for (int i = std::max(from, 0); i <= almanac.lastLunation; ++i) {
    if (almanac.monthCode[i] == code && almanac.monthLength[i] >= day) return i;
  }
  return std::nullopt;
}

ConvertedDate DescribeLunarDate(const YearAlmanac& almanac, int lunation, int day) {
  // Day 1 is the day of the new moon itself, hence the - 1.
  return DescribeDayOfLunation(almanac, almanac.newMoonDay[lunation] + day - 1, lunation, day);
}

Result<ConvertedDate> LunarToSolar(const YearAlmanac& almanac, int code, int day, int from) {
  const std::optional<int> lunation = FindLunarDate(almanac, code, day, from);
  if (!lunation) return Refusal::LunarDateMissing;
  return DescribeLunarDate(almanac, *lunation, day);
}

std::vector<ConvertedDate> LunarToSolarAllMatches(const YearAlmanac& almanac, int month, int day) {
  std::vector<ConvertedDate> found;
  if (month < 1 || month > 12 || day < 1) return found;
  for (int i = 0; i <= almanac.lastLunation; ++i) {
    const int code = almanac.monthCode[i];
    if ((code == month || code == LeapCodeOf(month)) && almanac.monthLength[i] >= day) {
      found.push_back(DescribeLunarDate(almanac, i, day));
    }
  }
  return found;
}

}  // namespace tavoli
