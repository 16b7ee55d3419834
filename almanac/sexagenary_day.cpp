/*
 * Names the sexagenary day of a Julian day and finds the days of a year that bear a given name.
 * The search computes the first such day from the cycle's epoch, then steps 60 days at a time
 * until 31 December is passed, describing each day found.
 */
#include "almanac/sexagenary_day.h"

#include "almanac/solar_to_lunar.h"

namespace tavoli::internal {

SexagenaryPair SexagenaryOfDay(JD day) {
  const long n = static_cast<long>(Round(day - SexagenaryDayEpoch));
  // Before the epoch the remainders are negative and the wrapping corrects them: n = -1 gives stem
  // 9 and branch 11.
  return {WrapStem(static_cast<int>(n % 10)), WrapBranch(static_cast<int>(n % 12))};
}

Result<JD> FirstSexagenaryDate(int year, int stem, int branch) {
  if (year < FirstCycleYear) return Refusal::YearBeforeCycles;
  const std::optional<int> k = CycleIndex(stem, branch);
  if (!k) return Refusal::SexagenaryMismatch;
  const JD yearStart = DateToJD(year, 1, 1);
  // Days from the first day of the cycle index k at or before 1 January, to 1 January.
  const long sinceCycleDay = static_cast<long>(Round(yearStart - (SexagenaryDayEpoch + *k)));
  // Brings a negative remainder into 0..59: -5 becomes 55, and the day sought is then 5 days after
  // 1 January.
  const long past = ((sinceCycleDay % 60) + 60) % 60;
  // The outer % 60 matters when past is 0: 1 January itself bears the name, not the day 60 later.
  return yearStart + static_cast<JD>((60 - past) % 60);
}

std::optional<JD> NextSexagenaryDate(int year, JD candidate) {
  const JD next = candidate + 60;
  if (next > DateToJD(year, 12, 31)) return std::nullopt;
  return next;
}

ConvertedDate DescribeSexagenaryDate(const YearAlmanac& almanac, int year, JD day) {
  if (year == almanac.selectedYear) {
    // Even in the compiled year a day may lie outside the month list; it then gets the Gregorian
    // description alone.
    if (const std::optional<LunarMonthOfDay> found = FindLunarMonthOf(almanac, day)) {
      return DescribeDayOfLunation(almanac, day, found->lunation, found->day);
    }
  }
  return DescribeGregorianDay(day);
}

Result<std::vector<ConvertedDate>> SexagenaryDatesOfYear(const YearAlmanac& almanac, int year, int stem, int branch) {
  const Result<JD> first = FirstSexagenaryDate(year, stem, branch);
  if (!first) return first.refusal();
  std::vector<ConvertedDate> dates;
  for (std::optional<JD> day = *first; day; day = NextSexagenaryDate(year, *day)) {
    dates.push_back(DescribeSexagenaryDate(almanac, year, *day));
  }
  return dates;
}

}  // namespace tavoli::internal
