/*
 * Answers questions about days, lunar dates and solar terms by finding the compiled Gregorian year
 * that holds the answer. A query checks its year or day against the compiled range, takes that
 * year's data from the cache, which compiles it on first request, and leaves the work to Year or
 * to the functions over Year::Data. A result that falls in a neighbouring Gregorian year is
 * described again from that year's own data where possible. Just outside the range, the records of
 * the first and last year still answer for the months they reach.
 */
#include "tavoli/calendar.h"

#include "library/day_values.h"
#include "library/kept_years.h"
#include "library/refusals.h"
#include "library/year_data.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

struct Calendar::Cache {
  explicit Cache(std::size_t yearsKept) : years(yearsKept) {}
  // The caller shares ownership, so the data stays alive while it is held even if the cache drops
  // the year.
  std::shared_ptr<const Year::Data> DataOf(int year) { return years.Get(year, CompileYearData); }
  KeptYears<Year::Data> years;
};

Calendar::Calendar(std::size_t yearsKept) : cache_(std::make_shared<Cache>(yearsKept)) {}
Calendar::~Calendar() = default;

Calendar::Use Calendar::use() const {
  const KeptYearsUse use = cache_->years.Use();
  return {use.found, use.compiled};
}

Result<Year> Calendar::YearOf(int gregorianYear) const {
  if (!InCompiledRange(gregorianYear)) return Refusal::YearOutOfRange;
  return Year(cache_->DataOf(gregorianYear));
}

Result<LunarDay> Calendar::ToLunar(std::chrono::sys_days day) const {
  if (InCompiledDays(day)) return ShownLunarDay(*cache_->DataOf(CivilYearOf(day)), day);
  // The months of the first and the last year reach a little beyond them.
  if (!HasCivilDate(day)) return Refusal::YearOutOfRange;
  // The HasCivilDate check must come first, since the day-to-date conversion holds only within the
  // civil years.
  const int year = CivilYearOf(day);
  if (year != FirstYear - 1 && year != LastYear + 1) return Refusal::YearOutOfRange;
  const std::optional<LunarDay> shown = ShownRecordDay(*cache_->DataOf(year < FirstYear ? FirstYear : LastYear), day);
  if (!shown) return Refusal::YearOutOfRange;
  return *shown;
}

// A day found in the record of `gregorianYear` that lies in another Gregorian year, described by
// that year, which knows its holidays.
LunarDay Calendar::InItsOwnYear(int gregorianYear, const LunarDay& day) const {
  if (day.date.year == gregorianYear) return day;
  const Result<LunarDay> own = ToLunar(day.day);
  // When the day's own year refuses, the description from the record it was found in stands.
  return own ? *own : day;
}

Result<std::vector<LunarDay>> Calendar::FromLunar(int gregorianYear, LunarDate date) const {
  const Result<Year> year = YearOf(gregorianYear);
  if (!year) return year.refusal();
  const Result<std::vector<LunarDay>> found = year->FromLunar(date);
  if (!found) return found.refusal();
  std::vector<LunarDay> days;
  for (const LunarDay& d : *found) days.push_back(InItsOwnYear(gregorianYear, d));
  return days;
}

Result<LunarDay> Calendar::FromLunarYear(int lunarYearBegins, LunarDate date) const {
  if (InCompiledRange(lunarYearBegins)) {
    const Result<Year> year = YearOf(lunarYearBegins);
    // Dereferenced unchecked: YearOf refuses only years out of range, and the range was tested
    // just above.
    const Result<LunarDay> found = year->DayOfLunarYear(date);
    if (!found) return found;
    return InItsOwnYear(lunarYearBegins, *found);
  }
  // The lunar year in progress on 1 January of the first year, and the one that begins in the
  // year after the last, as far as those years' months reach.
  if (lunarYearBegins != FirstYear - 1 && lunarYearBegins != LastYear + 1) return Refusal::YearOutOfRange;
  const int compiled = lunarYearBegins < FirstYear ? FirstYear : LastYear;
  const Result<std::vector<LunarDay>> found = YearOf(compiled).value().FromLunar(date);
  if (!found) return found.refusal();
  for (const LunarDay& d : *found) {
    // One record can hold the same month and day of two lunar years, so the match is settled by
    // the year in which the lunar year begins.
    if (d.lunarYearBegins == lunarYearBegins) return InItsOwnYear(compiled, d);
  }
  return Refusal::YearOutOfRange;
}

Result<Sexagenary> Calendar::SexagenaryMonthOf(std::chrono::sys_days day) const {
  if (!InCompiledDays(day)) return Refusal::YearOutOfRange;
  return SexagenaryMonthOfDay(*cache_->DataOf(CivilYearOf(day)), day);
}

Result<SolarTerm> Calendar::TermOnOrAfter(std::chrono::sys_days day) const {
  if (!InCompiledDays(day)) return Refusal::YearOutOfRange;
  // Late in December the answer can be a term of the next year, which this year's record also
  // holds.
  return TermOnOrAfterDay(*cache_->DataOf(CivilYearOf(day)), day);
}

Result<SolarTerm> Calendar::TermOnOrBefore(std::chrono::sys_days day) const {
  if (!InCompiledDays(day)) return Refusal::YearOutOfRange;
  // Before the year's first term the answer is the previous year's 冬至, entry 0 of the record.
  return TermOnOrBeforeDay(*cache_->DataOf(CivilYearOf(day)), day);
}

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
