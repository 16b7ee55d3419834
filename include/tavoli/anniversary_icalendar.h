#pragma once
// Lunar anniversaries as an iCalendar file (RFC 5545), for every calendar program: one all-day
// event for each occurrence, or, for the few programs that expand them, one event for each
// anniversary with a Chinese-calendar recurrence rule (RFC 7529). Names are written as TEXT: a
// backslash, semicolon or comma is escaped, a line break becomes an escaped one, other control
// characters are dropped, so that no name can add a property or an event. UTF-8, CR LF line ends,
// lines folded at 75 octets, as tavoli/icalendar.h writes.
#include <chrono>
#include <optional>
#include <span>
#include <string>

#include "tavoli/anniversary.h"
#include "tavoli/calendar.h"
#include "tavoli/export.h"
#include "tavoli/icalendar.h"
#include "tavoli/result.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

// The occurrences of the anniversaries in the civil years firstYear..lastYear, each an all-day
// event "NAME (農曆八月十五)" with the lunar date it falls on and the rule's note (MoveNote) in its
// description. Its UID is made of the name, the anniversary's date and the lunar year the
// occurrence belongs to, so that a newer file replaces the events of an older one (an entry given
// twice with the same name and date is written once). With `feeds`, the almanac's events of the
// same years (as ICalendarOfYears gives them) come first in the same file. Every DTSTAMP is
// `stamp`. Refuses a year outside FirstICalendarYear..LastICalendarYear, or lastYear < firstYear,
// with ICalendarYearOutOfRange.
TAVOLI_API Result<std::string> AnniversaryICalendar(const Calendar& calendar, std::span<const NamedAnniversary> anniversaries,
                                                   int firstYear, int lastYear, std::chrono::sys_seconds stamp,
                                                   std::optional<ICalendarFeeds> feeds = std::nullopt);

// One event for each anniversary, from its first occurrence on or after 1 January of firstYear,
// repeating by RSCALE=CHINESE (RFC 7529): "RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;
// BYMONTHDAY=15;SKIP=BACKWARD", BYMONTH=5L for a leap month, SKIP=FORWARD for the next-day rule.
// The client expands it by its own Chinese calendar, which may differ from this one in some years.
// Refuses a year outside FirstICalendarYear..LastICalendarYear with ICalendarYearOutOfRange, and a
// leap-month 三十 that moves to the next day (a rule RFC 7529 cannot write) with
// RscaleRuleInexpressible.
TAVOLI_API Result<std::string> AnniversaryRscaleICalendar(const Calendar& calendar,
                                                         std::span<const NamedAnniversary> anniversaries, int firstYear,
                                                         std::chrono::sys_seconds stamp);

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
