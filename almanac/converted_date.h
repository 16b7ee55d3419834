#pragma once
// One day as the conversions describe it: Gregorian date, weekday, sexagenary day and lunar date.
#include <optional>

#include "almanac/sexagenary_cycle.h"
#include "almanac/lunar_year.h"
#include "core/julian_day.h"
#include "core/month_code.h"

namespace tavoli::internal {

struct ListedLunarDate {
  int lunation = 0;   // index into the compiled month list
  int monthCode = 0;  // LunarMonthCode
  int day = 0;        // 1..30
  LunarYearOf year;
  bool isLeap() const { return IsLeapMonthCode(monthCode); }
};

struct ConvertedDate {
  JD day = 0;               // 0 h HKT of the civil day
  CalendarDate date;        // Julian calendar before 1582-10-15
  int weekday = 0;          // WeekdayIndex, 0 = Sunday
  SexagenaryPair dayName;   // sexagenary day
  // Missing only for a sexagenary-day search in a year other than the compiled one (shown "不詳").
  std::optional<ListedLunarDate> lunar;
};

// The Gregorian side of a civil day (a 0 h JD), without its lunar date.
ConvertedDate DescribeGregorianDay(JD day);
// A civil day that lies in month `lunation` of the compiled list, as lunar day `lunarDay`.
ConvertedDate DescribeDayOfLunation(const YearAlmanac& almanac, JD day, int lunation, int lunarDay);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
