// The facts of the command, read from the library's compiled years.
#include "command/calendar_facts.h"

#include <chrono>

#include "system/file_writer.h"

namespace tavoli::command {

using namespace std::chrono;

bool YearInRange(int year) { return year >= FirstYear && year <= LastYear; }

std::string YearRangeRefusal() { return std::string(TextOf(Refusal::YearOutOfRange)); }

CivilDate Today() { return *CivilDateOf(HongKongDay(floor<seconds>(system_clock::now()))); }

bool DateExists(const CivilDate& date) { return DayOf(date).ok(); }

LunarDay DayOfDate(const CivilDate& date) { return *CompiledYear(date.year).ToLunar(*DayOf(date)); }

std::optional<CivilDate> DateOfLunarDay(int year, int month, bool leap, int day) {
  const Result<LunarDay> found = CompiledYear(year).DayOfLunarYear(month, leap, day);
  if (!found) return std::nullopt;
  return found->date;
}

std::string LunarDateMissing() { return std::string(TextOf(Refusal::LunarDateMissing)); }
std::string GregorianDateMissing() { return std::string(TextOf(Refusal::GregorianDateMissing)); }

Year CompiledYear(int year) { return *Year::Compile(year); }

std::vector<LunarDay> MonthDays(int year, int month) { return *CompiledYear(year).DaysOfMonth(month); }

bool CalendarFileHolds(int year) { return year >= FirstICalendarYear && year <= LastICalendarYear; }

std::string CalendarFileRangeRefusal() { return std::string(TextOf(Refusal::ICalendarYearOutOfRange)); }

std::string CalendarFile(int first, int last, const ICalendarFeeds& feeds, std::time_t stamp) {
  return *ICalendarOfYears(first, last, feeds, sys_seconds{seconds{stamp}});
}

std::string WriteCalendarFile(const std::string& path, const std::string& text) {
  return WriteUtf8Text(path, text).Message();
}

}  // namespace tavoli::command
