/*
 * Produces iCalendar text for one compiled year or for a run of years, as a string or piece by
 * piece through a sink. The years are checked first, and the almanac's writers do the rest.
 */
#include "tavoli/icalendar.h"

#include "almanac/icalendar.h"
#include "library/year_data.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

namespace {

std::time_t StampOf(std::chrono::sys_seconds stamp) { return static_cast<std::time_t>(stamp.time_since_epoch().count()); }

// Both years held, in their order.
bool HeldInOrder(int first, int last) { return ICalendarYear(first).ok() && ICalendarYear(last).ok() && first <= last; }

}  // namespace

Result<std::string> ICalendarOf(const Year& year, const ICalendarFeeds& feeds, std::chrono::sys_seconds stamp) {
  // Being compiled is not enough: the calendar file has a year check of its own.
  if (const Result<int> held = ICalendarYear(year.gregorianYear()); !held) return held.refusal();
  return YearCalendarFileText(DataOf(year).almanac, feeds, StampOf(stamp));
}

Result<std::string> ICalendarOfYears(int first, int last, const ICalendarFeeds& feeds, std::chrono::sys_seconds stamp) {
  // Years in reverse order get the same refusal as years out of range; first equal to last is
  // accepted.
  if (!HeldInOrder(first, last)) return Refusal::ICalendarYearOutOfRange;
  return CalendarFileTextOfYears(first, last, feeds, StampOf(stamp));
}

Refusal WriteICalendarOfYears(int first, int last, const ICalendarFeeds& feeds, std::chrono::sys_seconds stamp,
                              const std::function<bool(std::string_view)>& sink) {
  // Checked before any writing, so a refusal leaves the sink uncalled.
  if (!HeldInOrder(first, last)) return Refusal::ICalendarYearOutOfRange;
  WriteCalendarFileOfYears(first, last, feeds, StampOf(stamp), sink);
  return Refusal::None;
}

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
