#pragma once
// The almanac as an iCalendar file (RFC 5545) for calendar programs: the lunar date of every day,
// the solar terms, the Moon's phases and the holidays and festivals of Hong Kong. Days are all-day
// events (VALUE=DATE) in the proleptic Gregorian calendar that iCalendar counts in, also before
// 1582; terms and phases are timed events in UTC at the Hong Kong minute the almanac shows, which
// their summary gives. The same event carries the same UID in every file, so importing a file
// again replaces events instead of adding them.
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/year_almanac.h"
#include "core/julian_day.h"
#include "tavoli/icalendar.h"

namespace tavoli::internal {

// What a file holds: the library's own choice of feeds.
using CalendarFeeds = ICalendarFeeds;

// The years a calendar file can hold (FirstICalendarYear..LastICalendarYear, by ICalendarYear):
// every day and instant of them has a four-digit Gregorian year (the Julian 1 January of year 1
// is 30 December of year 0 in the proleptic calendar).
inline constexpr std::string_view CalendarFileYearRangeText = "輸入年份必須為公元2年至9998年.";
bool CalendarFileHoldsYear(int year);

struct CalendarEvent {
  std::string uid;
  bool allDay = true;
  long long day = 0;       // all-day: the civil day as a Julian Day Number (the JD of its noon)
  long long utcMinute = 0; // timed: minutes since 0 h UTC of the Julian Day Number `day`
  std::string summary;
  std::string description;
  std::string category;
};

// The events of the Gregorian year almanac.selectedYear that the feeds ask for, in the order
// lunar days, terms, phases, holidays; each group by time.
std::vector<CalendarEvent> YearCalendarEvents(const YearAlmanac& almanac, const CalendarFeeds& feeds);

// "Tavoli 農曆 1998" or "Tavoli 農曆 1998-2000".
std::string CalendarName(int firstYear, int lastYear);

// The whole file: CR LF line ends, lines folded at 75 octets, DTSTAMP of every event at `stamp`.
std::string CalendarFileText(const std::vector<CalendarEvent>& events, std::string_view name, std::time_t stamp);

// The calendar of the compiled year alone, as the desktop program writes it.
std::string YearCalendarFileText(const YearAlmanac& almanac, const CalendarFeeds& feeds, std::time_t stamp);

// The calendar of the years first..last (each compiled in turn), as the command writes it; both
// years must be held (CalendarFileHoldsYear).
std::string CalendarFileTextOfYears(int first, int last, const CalendarFeeds& feeds, std::time_t stamp);

// The same file handed to sink in pieces, its head, one year's events at a time and its end, so
// that what is held does not grow with the number of years; stops when sink returns false, and
// then gives false.
bool WriteCalendarFileOfYears(int first, int last, const CalendarFeeds& feeds, std::time_t stamp,
                              const std::function<bool(std::string_view)>& sink);

// "19980624": a DATE value, the proleptic Gregorian date of a Julian Day Number.
std::string DateValue(long long dayNumber);
// "19980624T031245Z": a DTSTAMP value, the UTC second of stamp.
std::string StampValue(std::time_t stamp);
// One content line folded at 75 octets, never inside a UTF-8 character, each line ended by CR LF.
std::string FoldedContentLine(std::string_view line);
// A TEXT value with its backslashes, semicolons, commas and line feeds escaped.
std::string EscapedText(std::string_view text);
// The proleptic Gregorian date of a Julian Day Number.
CalendarDate ProlepticGregorianDate(long long dayNumber);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
