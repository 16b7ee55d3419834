// The facts of the command, read from the library's compiled years.
#include "command/calendar_facts.h"

#include <chrono>
#include <ostream>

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

std::string WriteCalendarFile(int first, int last, const ICalendarFeeds& feeds, std::time_t stamp,
                              const std::string& file, std::ostream& out) {
  const sys_seconds at{seconds{stamp}};
  if (file == "-") {
    WriteICalendarOfYears(first, last, feeds, at, [&out](std::string_view piece) {
      return static_cast<bool>(out.write(piece.data(), static_cast<std::streamsize>(piece.size())));
    });
    return {};
  }
  FileWriter writer(file);
  WriteICalendarOfYears(first, last, feeds, at, [&writer](std::string_view piece) { return writer.Write(piece); });
  return writer.Finish().Message();
}

}  // namespace tavoli::command
