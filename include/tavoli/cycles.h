#pragma once
// The sexagenary cycles of years and days, by arithmetic alone (no compiled year). They count from
// -2636 (2637 BC), a 甲子 year, and refuse earlier years with YearBeforeCycles; a stem and branch
// of different parity (or outside 0..9 and 0..11) are refused with SexagenaryMismatch. The functions
// keep no state: any thread may call them at any time.
#include <chrono>
#include <vector>

#include "tavoli/dates.h"
#include "tavoli/export.h"
#include "tavoli/result.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

// The name of the lunar year that begins in `year` (1998: 戊寅). Years from -2636.
TAVOLI_API Result<Sexagenary> YearNameOf(int year);
// "公元 1998 年為戊寅年." as the programs show it. Years from -2636.
TAVOLI_API Result<std::string> YearNameSentence(int year);

// The 生肖 of the lunar year that begins in `year` (1998: "虎"), from its branch: 鼠 牛 虎 兔 龍 蛇
// 馬 羊 猴 雞 狗 豬. Years from -2636.
TAVOLI_API Result<std::string> ZodiacOf(int year);
// The 生肖 of a year's name; refuses a branch outside 0..11 with SexagenaryMismatch.
TAVOLI_API Result<std::string> ZodiacOf(const Sexagenary& yearName);

// Where a year stands in the 60-year cycles counted from -2636 (cycle 1, year 1): 1984, a 甲子
// year, is year 1 of cycle 78, 1998 year 15 of it.
struct CycleYear {
  int cycle = 0;  // 1, 2, ...
  int year = 0;   // 1..60
  auto operator<=>(const CycleYear&) const = default;
};
// The place in the cycles of the lunar year that begins in `year`. Years from -2636.
TAVOLI_API Result<CycleYear> CycleYearOf(int year);

// The stem and branch of the two-hour 時辰 in which an instant (UT) falls in Hong Kong: 子 from 23 h
// to 1 h, 丑 from 1 h, and so on, the stem following the day's (甲 and 己 days begin with 甲子);
// 23 h begins the next day's 子 hour. Refuses an instant outside the civil years with
// GregorianDateMissing.
TAVOLI_API Result<Sexagenary> SexagenaryHourOf(std::chrono::sys_seconds ut);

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

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
