#pragma once
// Many conversions without compiling a year for each: a Calendar compiles a year when a day of it
// is first asked for and keeps it. Safe to share between threads: every member may be called from
// any number of threads at once; a year asked for by several threads together is compiled once,
// also when the calendar drops it while it compiles.
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "tavoli/export.h"
#include "tavoli/lunar_day.h"
#include "tavoli/result.h"
#include "tavoli/year.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

class Calendar {
 public:
  // Keeps at most yearsKept compiled years (at least 1; each takes about 60 KB), dropping the one
  // least recently asked for. The default holds 1901..2100 and more.
  TAVOLI_API explicit Calendar(std::size_t yearsKept = 256);
  TAVOLI_API ~Calendar();
  Calendar(const Calendar&) = delete;
  Calendar& operator=(const Calendar&) = delete;
  // A Calendar moved from goes on answering from the same kept years as the one moved to.
  Calendar(Calendar&& other) noexcept : cache_(other.cache_) {}
  Calendar& operator=(Calendar&& other) noexcept {
    cache_ = other.cache_;
    return *this;
  }

  // The compiled year FirstYear..LastYear; refuses others with YearOutOfRange. The Year shares
  // the compiled data: it stays whole when the calendar drops the year.
  TAVOLI_API Result<Year> YearOf(int gregorianYear) const;
  // Any day of the years FirstYear..LastYear (civil years: Julian before 1582-10-15), and the days
  // of FirstYear's and LastYear's months beyond them (from the month in progress on 1 January of
  // FirstYear to the last month LastYear's record holds); refuses others with YearOutOfRange.
  // Those beyond carry no holidays.
  TAVOLI_API Result<LunarDay> ToLunar(std::chrono::sys_days day) const;
  // Year::FromLunar of `gregorianYear`, each day with the holidays of its own Gregorian year;
  // refuses a year outside the range first.
  TAVOLI_API Result<std::vector<LunarDay>> FromLunar(int gregorianYear, LunarDate date) const;
  Result<std::vector<LunarDay>> FromLunar(int gregorianYear, int month, bool leap, int day) const {
    return FromLunar(gregorianYear, {month, leap, day});
  }
  // Day `date` of the lunar year that begins in `lunarYearBegins`, with the holidays of the day's
  // own Gregorian year: FromLunarYear(1998, {5, true, 1}) is 24 June 1998. Lunar years from the
  // one in progress on 1 January of FirstYear (FirstYear - 1) to LastYear + 1, as far as the
  // months of FirstYear and LastYear reach; refuses other years with YearOutOfRange, a day the
  // lunar year does not have with LunarDateMissing.
  TAVOLI_API Result<LunarDay> FromLunarYear(int lunarYearBegins, LunarDate date) const;
  Result<LunarDay> FromLunarYear(int lunarYearBegins, int month, bool leap, int day) const {
    return FromLunarYear(lunarYearBegins, {month, leap, day});
  }
  // Year::SexagenaryMonthOf, Year::TermOnOrAfter and Year::TermOnOrBefore of the day's own year,
  // for any day of the years FirstYear..LastYear; refuse others with YearOutOfRange.
  TAVOLI_API Result<Sexagenary> SexagenaryMonthOf(std::chrono::sys_days day) const;
  TAVOLI_API Result<SolarTerm> TermOnOrAfter(std::chrono::sys_days day) const;
  TAVOLI_API Result<SolarTerm> TermOnOrBefore(std::chrono::sys_days day) const;

  // How the kept years served the calls so far: years found kept, and years compiled.
  struct Use {
    std::size_t found = 0;
    std::size_t compiled = 0;
  };
  TAVOLI_API Use use() const;

 private:
  LunarDay InItsOwnYear(int gregorianYear, const LunarDay& day) const;
  struct Cache;
  std::shared_ptr<Cache> cache_;
};

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
