#include "almanac/solar_to_lunar.h"

namespace tavoli {

int DaysInGregorianMonth(int year, int month) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
      return 31;
    case 4: case 6: case 9: case 11:
      return 30;
    case 2: {
      const bool leap = year % 4 == 0 && (year <= 1582 || year % 100 != 0 || year % 400 == 0);
      return leap ? 29 : 28;
    }
    default:
      return 0;
  }
}

bool GregorianDateExists(int year, int month, int day) {
  if (day < 1 || day > DaysInGregorianMonth(year, month)) return false;
  return !(year == 1582 && month == 10 && day >= 5 && day <= 14);
}

std::optional<LunarMonthOfDay> FindLunarMonthOf(const YearAlmanac& almanac, JD day) {
  // NewMoonDay[LastLunation + 1] closes the last month of the list.
  for (int i = 0; i <= almanac.LastLunation + 1; ++i) {
    if (almanac.NewMoonDay[i] > day) {
      if (i == 0) return std::nullopt;
      const int lunarDay = static_cast<int>(Trunc(day) - Trunc(almanac.NewMoonDay[i - 1])) + 1;
      return LunarMonthOfDay{i - 1, lunarDay};
    }
  }
  return std::nullopt;
}

Conversion<ConvertedDate> SolarToLunar(const YearAlmanac& almanac, int month, int day) {
  const int year = almanac.SelectedYear;
  if (!GregorianDateExists(year, month, day)) return RefusalReason::GregorianDateMissing;
  const JD jd = DateToJD(year, month, day);
  const std::optional<LunarMonthOfDay> found = FindLunarMonthOf(almanac, jd);
  // The list covers every day of its year; a miss means the record holds another year.
  if (!found) return RefusalReason::GregorianDateMissing;
  return DescribeDayOfLunation(almanac, jd, found->lunation, found->day);
}

}  // namespace tavoli
