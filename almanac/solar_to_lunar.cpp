#include "almanac/solar_to_lunar.h"

#include "almanac/day_lookup.h"

namespace tavoli {

std::optional<LunarMonthOfDay> FindLunarMonthOf(const YearAlmanac& almanac, JD day) {
  // newMoonDay[lastLunation + 1] closes the last month of the list.
  for (int i = 0; i <= almanac.lastLunation + 1; ++i) {
    if (almanac.newMoonDay[i] > day) {
      if (i == 0) return std::nullopt;
      return LunarMonthOfDay{i - 1, LunarDayOf(almanac, day, i - 1)};
    }
  }
  return std::nullopt;
}

Result<ConvertedDate> SolarToLunar(const YearAlmanac& almanac, int month, int day) {
  const int year = almanac.selectedYear;
  if (!GregorianDateExists(year, month, day)) return Refusal::GregorianDateMissing;
  const JD jd = DateToJD(year, month, day);
  const std::optional<LunarMonthOfDay> found = FindLunarMonthOf(almanac, jd);
  // The list covers every day of its year; a miss means the record holds another year.
  if (!found) return Refusal::GregorianDateMissing;
  return DescribeDayOfLunation(almanac, jd, found->lunation, found->day);
}

}  // namespace tavoli
