#include "almanac/lunar_to_solar.h"

#include <algorithm>

namespace tavoli {

LunarYearOf LunarYearOfDate(const YearAlmanac& almanac, int code, int gy, int gm) {
  const int month = code % 100;
  const int year = almanac.SelectedYear;
  LunarYearPlace place = LunarYearPlace::Next;
  if ((month >= 10 && gm < 3 && gy == year) || gy < year) {
    place = LunarYearPlace::Previous;
  } else if (month >= 4 || gy <= year) {
    place = LunarYearPlace::OfSelectedYear;
  }
  const int step = static_cast<int>(place);
  return {place, {WrapStem(almanac.YearStem + step), WrapBranch(almanac.YearBranch + step)}};
}

bool OffersLeapChoice(const YearAlmanac& almanac, int month) {
  return almanac.LeapMonth != 0 && month == almanac.LeapMonth;
}

std::optional<int> FindLunarDate(const YearAlmanac& almanac, int code, int day, int from) {
  if (day < 1) return std::nullopt;
  for (int i = std::max(from, 0); i <= almanac.LastLunation; ++i) {
    if (almanac.MonthCode[i] == code && almanac.MonthLength[i] >= day) return i;
  }
  return std::nullopt;
}

ConvertedDate DescribeLunarDate(const YearAlmanac& almanac, int lunation, int day) {
  return DescribeDayOfLunation(almanac, almanac.NewMoonDay[lunation] + day - 1, lunation, day);
}

Conversion<ConvertedDate> LunarToSolar(const YearAlmanac& almanac, int code, int day, int from) {
  const std::optional<int> lunation = FindLunarDate(almanac, code, day, from);
  if (!lunation) return RefusalReason::LunarDateMissing;
  return DescribeLunarDate(almanac, *lunation, day);
}

std::vector<ConvertedDate> LunarToSolarAllMatches(const YearAlmanac& almanac, int month, int day) {
  std::vector<ConvertedDate> found;
  if (month < 1 || month > 12 || day < 1) return found;
  for (int i = 0; i <= almanac.LastLunation; ++i) {
    const int code = almanac.MonthCode[i];
    if ((code == month || code == month + 100) && almanac.MonthLength[i] >= day) {
      found.push_back(DescribeLunarDate(almanac, i, day));
    }
  }
  return found;
}

}  // namespace tavoli
