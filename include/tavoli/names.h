#pragma once
// The names the programs print beside the almanac's values, in UTF-8. The functions keep no
// state: any thread may call them at any time.
#include <string>

#include "tavoli/export.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

// A year as the programs name it: "公元 1998", "公元前 104" for -103 (astronomical 0 is 公元前 1).
TAVOLI_API std::string EraYearNameOf(int year);
// Gregorian month 1..12: "一月".."十二月"; "" for another number.
TAVOLI_API std::string GregorianMonthNameOf(int month);
// A lunar month of 30 days is "大", one of 29 "小".
TAVOLI_API std::string MonthSizeNameOf(int length);

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
