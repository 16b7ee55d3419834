#pragma once
// Where the command gets its calendar facts: the library's compiled years, looked up once per
// subcommand; the subcommands format the library's own values.
#include <ctime>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tavoli/tavoli.h"

namespace tavoli::command {

bool YearInRange(int year);
// "輸入年份必須為公元-103年至11000年."
std::string YearRangeRefusal();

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
// The refusal for a lunar date that does not exist: "此農曆日期並不存在!".
std::string LunarDateMissing();
// The refusal for a Gregorian date that does not exist: "此公曆日期並不存在!".
std::string GregorianDateMissing();
// A year in range, compiled.
Year CompiledYear(int year);
// The days of Gregorian month 1..12 of `year`, in order.
std::vector<LunarDay> MonthDays(int year, int month);

// The iCalendar file of the years first..last, both of which the file can hold.
bool CalendarFileHolds(int year);
std::string CalendarFileRangeRefusal();
// Writes the iCalendar file of the years first..last, both of which the file can hold, one year at
// a time: to `out` when file is "-", else to the file through the safe file writer (a regular file
// replaced whole at the end, a pipe or device written as it comes). "" when written, else the
// message naming the file and what failed; a failure of `out` is left for its owner to tell.
std::string WriteCalendarFile(int first, int last, const ICalendarFeeds& feeds, std::time_t stamp,
                              const std::string& file, std::ostream& out);

}  // namespace tavoli::command
