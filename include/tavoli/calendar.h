#pragma once
// Many conversions without compiling a year for each: a Calendar compiles a year when a day of it
// is first asked for and keeps it. Safe to share between threads: every member may be called from
// any number of threads at once; a year asked for by several threads together is compiled once.
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "tavoli/export.h"
#include "tavoli/lunar_day.h"
#include "tavoli/result.h"
#include "tavoli/year.h"

namespace tavoli {

class Calendar {
 public:
  // Keeps at most yearsKept compiled years (at least 1; each takes about 60 KB), dropping the
  // longest kept first. The default holds 1901..2100 and more.
  TAVOLI_API explicit Calendar(std::size_t yearsKept = 256);
  TAVOLI_API ~Calendar();
  Calendar(const Calendar&) = delete;
  Calendar& operator=(const Calendar&) = delete;

  // The compiled year FirstYear..LastYear; refuses others with YearOutOfRange.
  TAVOLI_API Result<Year> YearOf(int gregorianYear) const;
  // Any day of the years FirstYear..LastYear (civil years: Julian before 1582-10-15); refuses
  // others with YearOutOfRange.
  TAVOLI_API Result<LunarDay> ToLunar(std::chrono::sys_days day) const;
  // Year::FromLunar of `gregorianYear`, each day with the holidays of its own Gregorian year;
  // refuses a year outside the range first.
  TAVOLI_API Result<std::vector<LunarDay>> FromLunar(int gregorianYear, int month, bool leap, int day) const;
  // Year::DayOfLunarYear of `gregorianYear`, with the holidays of the day's own Gregorian year:
  // FromLunarYear(1998, 5, true, 1) is 24 June 1998. Refuses a year outside the range first.
  TAVOLI_API Result<LunarDay> FromLunarYear(int gregorianYear, int month, bool leap, int day) const;

 private:
  LunarDay InItsOwnYear(int gregorianYear, const LunarDay& day) const;
  struct Cache;
  std::unique_ptr<Cache> cache_;
};

}  // namespace tavoli
