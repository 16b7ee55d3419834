/*
 * Turns the almanac's refusal reasons into the library's Refusal, and a Refusal into the text that
 * tells a user why.
 */
#include "library/refusals.h"

#include "almanac/icalendar.h"
#include "tavoli/dates.h"

namespace tavoli {

Refusal RefusalOf(RefusalReason reason) {
  switch (reason) {
    case RefusalReason::LunarDateMissing: return Refusal::LunarDateMissing;
    case RefusalReason::GregorianDateMissing: return Refusal::GregorianDateMissing;
    case RefusalReason::YearBeforeCycles: return Refusal::YearBeforeCycles;
    case RefusalReason::GanzhiMismatch: return Refusal::GanzhiMismatch;
  }
  // Reached only by a value that none of the cases lists. Without a default label, a compiler can
  // warn when a new reason has no case.
  return Refusal::GregorianDateMissing;
}

std::string_view TextOf(Refusal refusal) {
  switch (refusal) {
    case Refusal::None: return {};
    case Refusal::YearOutOfRange: return YearOutOfRangeText;
    case Refusal::GregorianDateMissing: return GregorianDateMissingText;
    case Refusal::LunarDateMissing: return LunarDateMissingText;
    case Refusal::YearBeforeCycles: return YearBeforeCyclesText;
    case Refusal::GanzhiMismatch: return GanzhiMismatchText;
    case Refusal::ICalendarYearOutOfRange: return CalendarFileYearRangeText;
  }
  return {};
}

}  // namespace tavoli
