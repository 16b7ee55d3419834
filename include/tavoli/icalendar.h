#pragma once
// Compiled years as an iCalendar file (RFC 5545) for calendar programs, the same file the
// programs write: the lunar date of every day and the holidays and festivals of Hong Kong as
// all-day events (in the proleptic Gregorian calendar iCalendar counts in, also before 1582), the
// solar terms and moon phases as events at their Hong Kong minute given in UTC, the Hong Kong
// time in their summary. UTF-8, CR LF line ends, lines folded at 75 octets; the same event has
// the same UID in every file, so a file imported again replaces its events.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "tavoli/export.h"
#include "tavoli/result.h"
#include "tavoli/year.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

// The years a file can hold, both included: every day and instant of them has a four-digit year.
inline constexpr int FirstICalendarYear = 2;
inline constexpr int LastICalendarYear = 9998;
// The year, or ICalendarYearOutOfRange for one a file cannot hold: the check every function here
// makes, for a caller that reads its years before it asks for the file.
inline Result<int> ICalendarYear(int year) {
  if (year < FirstICalendarYear || year > LastICalendarYear) return Refusal::ICalendarYearOutOfRange;
  return year;
}

struct ICalendarFeeds {
  bool lunarDays = true;         // each day's lunar date
  bool terms = true;             // the 24 solar terms
  bool phases = true;            // new moon, first quarter, full moon, last quarter
  bool holidays = true;          // the public holidays and festivals (from 1843)
  bool monthStartsOnly = false;  // of the lunar dates, only each month's 初一
};

// The file of one compiled year; every DTSTAMP is `stamp`. Refuses a year outside
// FirstICalendarYear..LastICalendarYear with ICalendarYearOutOfRange.
TAVOLI_API Result<std::string> ICalendarOf(const Year& year, const ICalendarFeeds& feeds,
                                          std::chrono::sys_seconds stamp);
// The file of the years first..last (first <= last), each compiled in turn.
TAVOLI_API Result<std::string> ICalendarOfYears(int first, int last, const ICalendarFeeds& feeds,
                                               std::chrono::sys_seconds stamp);
// The same file handed to sink in pieces (its head, each year's events, its end), so that what is
// held stays one year's worth however many years the file has: for the whole range, a file of
// over a gigabyte. Stops at the first piece sink refuses (returns false). Refusal::None when the
// years are held (whether or not sink took every piece), else ICalendarYearOutOfRange and sink is
// not called.
TAVOLI_API Refusal WriteICalendarOfYears(int first, int last, const ICalendarFeeds& feeds,
                                         std::chrono::sys_seconds stamp,
                                         const std::function<bool(std::string_view)>& sink);

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
