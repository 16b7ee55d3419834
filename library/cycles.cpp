/*
 * Puts the almanac's sexagenary reckoning into the library's own types. Each function makes one
 * almanac call, or a chain of them for the days, turns a failure's reason into a Refusal and
 * converts the value otherwise; the checks on years and names are left to those calls.
 */
#include "tavoli/cycles.h"

#include "almanac/ganzhi_day.h"
#include "almanac/ganzhi_year.h"
#include "library/day_values.h"
#include "library/refusals.h"

namespace tavoli {

Result<Sexagenary> YearNameOf(int year) {
  const Conversion<Ganzhi> name = GanzhiOfYear(year);
  if (!name) return RefusalOf(name.reason());
  return SexagenaryOf(*name);
}

Result<std::string> YearNameSentence(int year) {
  const Conversion<std::string> sentence = GanzhiYearSentence(year);
  if (!sentence) return RefusalOf(sentence.reason());
  return *sentence;
}

Result<YearsWithName> YearsNamed(int stem, int branch) {
  const Conversion<GanzhiYears> years = YearsOfGanzhi(stem, branch);
  if (!years) return RefusalOf(years.reason());
  return YearsWithName{years->first, GanzhiYears::step};
}

Result<std::vector<int>> YearsNamedNear(int stem, int branch, int year) {
  const Conversion<NearestGanzhiYears> nearest = NearestYearsOfGanzhi(stem, branch, year);
  if (!nearest) return RefusalOf(nearest.reason());
  // Only the first count entries of years are filled with answers, so the copy stops there.
  return std::vector<int>(nearest->years.begin(), nearest->years.begin() + nearest->count);
}

Result<std::vector<std::chrono::sys_days>> DaysNamed(int year, int stem, int branch) {
  const Conversion<JD> first = FirstGanzhiDate(year, stem, branch);
  if (!first) return RefusalOf(first.reason());
  std::vector<std::chrono::sys_days> days{SysDayOf(*first)};
  // Each step starts from the day found before it, until no further one comes back for the year.
  for (std::optional<JD> next = NextGanzhiDate(year, *first); next; next = NextGanzhiDate(year, *next)) {
    days.push_back(SysDayOf(*next));
  }
  return days;
}

}  // namespace tavoli
