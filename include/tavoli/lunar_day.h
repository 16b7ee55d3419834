#pragma once
// One day as the lunar calendar names it, with what else the almanac says of that day.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tavoli/dates.h"
#include "tavoli/export.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

// A solar term: number 1 (小寒) .. 24 (冬至) within the Gregorian year it falls in.
struct SolarTerm {
  int number = 0;
  int year = 0;      // the Gregorian year it belongs to
  std::string name;  // "小寒"
  Instant instant;
};

// A public holiday of Hong Kong or a festival, as the holiday list names it.
struct Observance {
  std::string name;  // "農曆年初一", "中秋節", "大除夕"
  std::chrono::sys_days day;
  CivilDate date;
  bool publicHoliday = false;  // false: a festival
};

struct LunarDay {
  std::chrono::sys_days day;
  CivilDate date;                // Julian before 1582-10-15
  std::chrono::weekday weekday;
  std::string weekdayName;       // "星期三"
  Sexagenary dayName;            // the sexagenary day, "壬寅"
  Sexagenary lunarYear;          // the lunar year the day lies in, "戊寅"
  int lunarYearBegins = 0;       // the Gregorian year in which that lunar year begins
  int month = 0;                 // lunar month 1..12
  bool leap = false;             // in the leap month of that number
  int dayOfMonth = 0;            // 1..30
  std::string monthName;         // "閏五月", "正月", "十一月"
  std::string dayOfMonthName;    // "初一".."三十"
  std::optional<SolarTerm> term; // the solar term whose Hong Kong day this is, if any
  std::vector<Observance> observances;  // holidays first, then festivals, in the list's order

  LunarDate lunarDate() const { return {month, leap, dayOfMonth}; }
};

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
