#pragma once
// The sexagenary cycles of years and days, by arithmetic alone (no compiled year). They count from
// -2636 (2637 BC), a 甲子 year, and refuse earlier years with YearBeforeCycles; a stem and branch
// of different parity (or outside 0..9 and 0..11) are refused with GanzhiMismatch. The functions
// keep no state: any thread may call them at any time.
#include <chrono>
#include <vector>

#include "tavoli/dates.h"
#include "tavoli/export.h"
#include "tavoli/result.h"

namespace tavoli {

// The name of the lunar year that begins in `year` (1998: 戊寅). Years from -2636.
TAVOLI_API Result<Sexagenary> YearNameOf(int year);
// "公元 1998 年為戊寅年." as the programs show it. Years from -2636.
TAVOLI_API Result<std::string> YearNameSentence(int year);

// The years named stem + branch: first, first + 60, ..., with -2636 <= first <= -2577.
struct YearsWithName {
  int first = 0;
  int step = 60;
};
TAVOLI_API Result<YearsWithName> YearsNamed(int stem, int branch);
// The years so named less than 60 years from `year`, increasing: two, or one when `year` is one
// of them or the one below would lie before -2636. Refuses a year before -2636 first.
TAVOLI_API Result<std::vector<int>> YearsNamedNear(int stem, int branch, int year);

// Every day of Gregorian `year` named stem + branch, in order (one every 60 days). Years from
// -2636; refuses the year first, then the name.
TAVOLI_API Result<std::vector<std::chrono::sys_days>> DaysNamed(int year, int stem, int branch);

}  // namespace tavoli
