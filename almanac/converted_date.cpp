/*
 * Describes one civil day: the Gregorian side follows from the day value alone, and the lunar side
 * is laid on top of it when the caller already knows the lunation.
 */
#include "almanac/converted_date.h"

#include "almanac/sexagenary_day.h"

namespace tavoli::internal {

ConvertedDate DescribeGregorianDay(JD day) {
  ConvertedDate result;
  result.day = day;
  result.date = JDToDate(day);
  result.weekday = WeekdayOf(day);
  result.dayName = SexagenaryOfDay(day);
  return result;
}

ConvertedDate DescribeDayOfLunation(const YearAlmanac& almanac, JD day, int lunation, int lunarDay) {
  ConvertedDate result = DescribeGregorianDay(day);
  ListedLunarDate lunar;
  lunar.lunation = lunation;
  // The index is used as given, so lunation must be within 0..lastLunation.
  lunar.monthCode = almanac.monthCode[lunation];
  lunar.day = lunarDay;
  lunar.year = LunarYearOfLunation(almanac, lunation);
  result.lunar = lunar;
  return result;
}

}  // namespace tavoli::internal
