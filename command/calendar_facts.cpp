// The facts of the command, read from the library's compiled years.
#include "command/calendar_facts.h"

#include <time.h>

#include <chrono>
#include <ostream>

#include "system/file_writer.h"

namespace tavoli::command {

using namespace std::chrono;

bool YearInRange(int year) { return CompilableYear(year).ok(); }

std::optional<CivilDate> Today() {
  // In seconds, which hold any year a clock can be set to (the nanoseconds of system_clock hold
  // only the years 1678 to 2261).
  const sys_seconds instant = Now();
  // The first and last instants whose Hong Kong day is in range.
  const sys_seconds first = *DayOf({FirstYear, 1, 1}) - HongKongOffset;
  // Midnight after 31 December in Hong Kong, less one second, so both ends belong to the range.
  const sys_seconds last = *DayOf({LastYear, 12, 31}) + days{1} - HongKongOffset - seconds{1};
  // Tested on the instant, before any conversion to a date, so that the unchecked dereference
  // below has a day in range.
  if (instant < first || instant > last) return std::nullopt;
  return *CivilDateOf(HongKongDay(instant));
}

std::string ClockOutOfRange() { return "系統時鐘的日期不在範圍內: " + std::string(TextOf(Refusal::YearOutOfRange)); }

bool DateExists(const CivilDate& date) { return DayOf(date).ok(); }

// Both results are dereferenced unchecked: call it only after YearInRange and DateExists have
// accepted the date.
LunarDay DayOfDate(const CivilDate& date) { return *CompiledYear(date.year).ToLunar(*DayOf(date)); }

// Only a missing lunar day gives none. The year itself must be in range, since CompiledYear does
// not test it.
std::optional<CivilDate> DateOfLunarDay(int year, int month, bool leap, int day) {
  const Result<LunarDay> found = CompiledYear(year).DayOfLunarYear(month, leap, day);
  if (!found) return std::nullopt;
  return found->date;
}

// Compiles at each call and dereferences the result unchecked, so a caller with many days should
// keep the Year, as CyclesOfDays does.
Year CompiledYear(int year) { return *Year::Compile(year); }

std::vector<LunarDay> MonthDays(int year, int month) { return *CompiledYear(year).DaysOfMonth(month); }

std::vector<DayCycles> CyclesOfDays(const std::vector<LunarDay>& days, std::optional<sys_seconds> at) {
  std::vector<DayCycles> cycles;
  if (days.empty()) return cycles;
  // The first day's year serves the whole list, which is why all days must share one Gregorian
  // year.
  const Year year = CompiledYear(days.front().date.year);
  for (const LunarDay& day : days) {
    DayCycles c;
    c.zodiac = ZodiacOf(day.lunarYear).value_or("");
    c.month = year.SexagenaryMonthOf(*DayOf(day.date)).value_or(Sexagenary{});
    // The middle of each 時辰: 子 from 23:00 of the day before.
    const sys_seconds start = InstantAt(day.date, 0, 0) - hours{1};
    // With start at 23:00, h = 0 asks about 00:00, h = 1 about 02:00 and h = 11 about 22:00.
    // Midpoints keep clear of the boundaries between two 時辰.
    for (int h = 0; h < 12; ++h) c.hours.push_back(SexagenaryHourOf(start + hours{2 * h + 1}).value_or(Sexagenary{}));
    // The list is still empty only while the first day is handled, so no later day gets an hour.
    if (at && cycles.empty()) c.hour = SexagenaryHourOf(*at).value_or(Sexagenary{});
    cycles.push_back(std::move(c));
  }
  return cycles;
}

// Midnight of the day count is shifted back by the Hong Kong offset to give UTC. The date must
// exist, as DayOf is dereferenced unchecked.
sys_seconds InstantAt(const CivilDate& date, int hour, int minute) {
  return sys_seconds{*DayOf(date)} + hours{hour} + minutes{minute} - HongKongOffset;
}

sys_seconds Now() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return sys_seconds{seconds{now.tv_sec}};
}

// The stamp comes from the caller, so this function does not read the clock itself.
Outcome<> WriteCalendarFile(int first, int last, const ICalendarFeeds& feeds, std::time_t stamp,
                              const std::string& file, std::ostream& out) {
  const sys_seconds at{seconds{stamp}};
  if (file == "-") {
    WriteICalendarOfYears(first, last, feeds, at, [&out](std::string_view piece) {
      return static_cast<bool>(out.write(piece.data(), static_cast<std::streamsize>(piece.size())));
    });
    return {};
  }
  FileWriter writer(file);
  // The result of each write goes to the library through the callback; what the caller learns of a
  // failure comes from Finish.
  WriteICalendarOfYears(first, last, feeds, at, [&writer](std::string_view piece) { return writer.Write(piece); });
  return OutcomeOf(writer.Finish());
}

}  // namespace tavoli::command
