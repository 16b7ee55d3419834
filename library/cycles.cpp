/*
 * Names years, days and hours by the sexagenary cycle of 60, and finds the years or days that bear
 * a given name. It works by arithmetic on the number of the year or day and compiles no year. The
 * almanac's pairs and day values are turned into the public types here, and its refusals are
 * passed on unchanged.
 */
#include "tavoli/cycles.h"

#include "almanac/sexagenary_day.h"
#include "almanac/sexagenary_year.h"
#include "core/calendar_names.h"
#include "core/hong_kong_time.h"
#include "library/day_values.h"
#include "library/refusals.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

Result<Sexagenary> YearNameOf(int year) {
  const Result<SexagenaryPair> name = SexagenaryOfYear(year);
  if (!name) return name.refusal();
  return SexagenaryOf(*name);
}

Result<std::string> YearNameSentence(int year) {
  const Result<std::string> sentence = SexagenaryYearSentence(year);
  if (!sentence) return sentence.refusal();
  return *sentence;
}

Result<std::string> ZodiacOf(int year) {
  return YearNameOf(year).and_then([](const Sexagenary& name) { return ZodiacOf(name); });
}

Result<std::string> ZodiacOf(const Sexagenary& yearName) {
  // A Sexagenary can be filled in by the caller, so its branch is checked before it selects a
  // name.
  if (yearName.branch < 0 || yearName.branch > 11) return Refusal::SexagenaryMismatch;
  return ZodiacName(yearName.branch);
}

Result<CycleYear> CycleYearOf(int year) {
  if (year < FirstCycleYear) return Refusal::YearBeforeCycles;
  const int sinceFirst = year - FirstCycleYear;
  // Both numbers count from 1: 59 years after the first is cycle 1, year 60, and 60 years after is
  // cycle 2, year 1.
  return CycleYear{sinceFirst / 60 + 1, sinceFirst % 60 + 1};
}

Result<Sexagenary> SexagenaryHourOf(std::chrono::sys_seconds ut) {
  using namespace std::chrono;
  // Far beyond the civil years on either side, before any sum could overflow.
  constexpr seconds Far{days{20000000}};
  if (ut.time_since_epoch() < -Far || ut.time_since_epoch() > Far) return Refusal::GregorianDateMissing;
  const sys_seconds hongKong = ut + hours{HongKongOffsetHours};
  sys_days day = floor<days>(hongKong);
  if (!HasCivilDate(day)) return Refusal::GregorianDateMissing;
  const int hour = static_cast<int>(floor<hours>(hongKong - day).count());
  // 23 h opens the 子 hour of the next day.
  if (hour == 23) day += days{1};
  // Each branch spans two hours, starting at an odd one: 23 and 0 give 0, 1 and 2 give 1, 22 gives
  // 11.
  const int branch = (hour + 1) / 2 % 12;
  const SexagenaryPair dayName = SexagenaryOfDay(DayValueOf(day));
  // Twelve hours a day: the hours' cycle of 60 turns once in five days, 甲子 on 甲子 days.
  const int index = (*CycleIndex(dayName.stem, dayName.branch) * 12 + branch) % 60;
  // On a 乙丑 day, cycle index 1, the 子 hour has index 1 * 12 + 0 = 12: stem 2, branch 0, which is
  // 丙子.
  return SexagenaryOf({index % 10, index % 12});
}

Result<YearsWithName> YearsNamed(int stem, int branch) {
  const Result<SexagenaryYears> years = YearsOfSexagenary(stem, branch);
  if (!years) return years.refusal();
  return YearsWithName{years->first, SexagenaryYears::step};
}

Result<std::vector<int>> YearsNamedNear(int stem, int branch, int year) {
  const Result<NearestSexagenaryYears> nearest = NearestYearsOfSexagenary(stem, branch, year);
  if (!nearest) return nearest.refusal();
  // Only the first count entries of the array are results.
  return std::vector<int>(nearest->years.begin(), nearest->years.begin() + nearest->count);
}

Result<std::vector<std::chrono::sys_days>> DaysNamed(int year, int stem, int branch) {
  const Result<JD> first = FirstSexagenaryDate(year, stem, branch);
  if (!first) return first.refusal();
  // The list is never empty: a name without a day in the year was refused above.
  std::vector<std::chrono::sys_days> days{SysDayOf(*first)};
  for (std::optional<JD> next = NextSexagenaryDate(year, *first); next; next = NextSexagenaryDate(year, *next)) {
    days.push_back(SysDayOf(*next));
  }
  return days;
}

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
