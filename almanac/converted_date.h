#pragma once
// One day as the conversions describe it: Gregorian date, weekday, sexagenary day and lunar date.
#include <optional>

#include "almanac/ganzhi_cycle.h"
#include "core/julian_day.h"

namespace tavoli {

// Which lunar year a date belongs to, seen from the compiled year Y.
enum class LunarYearPlace { Previous = -1, OfSelectedYear = 0, Next = 1 };

struct LunarYearOf {
  LunarYearPlace place = LunarYearPlace::OfSelectedYear;
  Ganzhi name;  // stem and branch of that lunar year
  bool operator==(const LunarYearOf&) const = default;
};

struct LunarDate {
  int lunation = 0;   // index into the compiled month list
  int monthCode = 0;  // LunarMonthCode: 1..12, plus 100 for a leap month
  int day = 0;        // 1..30
  LunarYearOf year;
  bool isLeap() const { return monthCode > 100; }
};

struct ConvertedDate {
  JD day = 0;          // 0 h HKT of the civil day
  CalendarDate date;   // Julian calendar before 1582-10-15
  int weekday = 0;     // WeekdayIndex, 0 = Sunday
  Ganzhi dayGanzhi;    // sexagenary day
  // Missing only for a sexagenary-day search in a year other than the compiled one (shown "不詳").
  std::optional<LunarDate> lunar;
};

struct YearAlmanac;

// The Gregorian side of a civil day (a 0 h JD), without its lunar date.
ConvertedDate DescribeGregorianDay(JD day);
// A civil day that lies in month `lunation` of the compiled list, as lunar day `lunarDay`.
ConvertedDate DescribeDayOfLunation(const YearAlmanac& almanac, JD day, int lunation, int lunarDay);

}  // namespace tavoli
