#pragma once
// Where the command gets its calendar facts: the library's compiled years, looked up once per
// subcommand; the subcommands format the library's own values.
#include <chrono>
#include <ctime>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "system/outcome.h"
#include "tavoli/tavoli.h"

namespace tavoli::command {

// A year the library compiles: FirstYear..LastYear.
bool YearInRange(int year);

// Today's date in Hong Kong by the system clock, whatever the machine's time zone; none when that
// lies outside the years -103 to 11000 (a clock set wrong, to the year 11005, 1,000,000 or -300).
std::optional<CivilDate> Today();
// "系統時鐘的日期不在範圍內: 輸入年份必須為公元-103年至11000年."
std::string ClockOutOfRange();
// Whether the civil date exists (Julian up to 1582-10-04, Gregorian from 1582-10-15).
bool DateExists(const CivilDate& date);
// Every fact of an existing date whose year is in range.
LunarDay DayOfDate(const CivilDate& date);
// Day `day` of month `month` (leap or not) of the lunar year that begins in `year`; none when the
// lunar year has no such day.
std::optional<CivilDate> DateOfLunarDay(int year, int month, bool leap, int day);
// A year in range, compiled.
Year CompiledYear(int year);
// The days of Gregorian month 1..12 of `year`, in order.
std::vector<LunarDay> MonthDays(int year, int month);

// The cycles of a day beside its lunar date, as almanacs give them: the 生肖 of its lunar year, the
// stem and branch of its month (from one sectional term to the next) and of its twelve 時辰 (子
// from 23:00 of the day before, 丑 from 01:00, ... 亥 from 21:00), and the 時辰 of an instant.
struct DayCycles {
  std::string zodiac;             // "虎"
  Sexagenary month;               // 月干支
  std::vector<Sexagenary> hours;  // the twelve 時辰, 子 to 亥
  std::optional<Sexagenary> hour;  // that of the instant asked about
};
// Of days of one Gregorian year, in their order; `at` (an instant of the first day) names its hour.
std::vector<DayCycles> CyclesOfDays(const std::vector<LunarDay>& days, std::optional<std::chrono::sys_seconds> at = {});
// The instant of a Hong Kong time of day on a date.
std::chrono::sys_seconds InstantAt(const CivilDate& date, int hour, int minute);
// Now, by the system clock in seconds.
std::chrono::sys_seconds Now();

// Writes the iCalendar file of the years first..last, both of which the file can hold, one year at
// a time: to `out` when file is "-", else to the file through the safe file writer (a regular file
// replaced whole at the end, a pipe or device written as it comes). The failure names the file and
// what failed; a failure of `out` is left for its owner to tell.
Outcome<> WriteCalendarFile(int first, int last, const ICalendarFeeds& feeds, std::time_t stamp,
                            const std::string& file, std::ostream& out);

}  // namespace tavoli::command
