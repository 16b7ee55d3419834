/*
 * Gives callers the almanac's names for era years, Gregorian months and month lengths.
 */
#include "tavoli/names.h"

#include "almanac/lunar_year.h"
#include "almanac/text_format.h"
#include "core/calendar_names.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

std::string EraYearNameOf(int year) { return EraYearText(year); }

std::string GregorianMonthNameOf(int month) {
  // A month outside 1 to 12 gives an empty string.
  if (month < 1 || month > 12) return {};
  return TrimLeadingBlanks(GregorianMonthName(month));
}

std::string MonthSizeNameOf(int length) { return MonthSizeName(length); }

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
