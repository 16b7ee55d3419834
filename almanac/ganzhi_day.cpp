/*
 * Names days in the sixty-day cycle and lists the days of a year that bear a given name. The
 * search finds the first match on or after 1 January, then steps by 60 days until 31 December is
 * passed. Each match is described with a lunar date only if the compiled record covers it.
 */
#include "almanac/ganzhi_day.h"

#include "almanac/solar_to_lunar.h"

namespace tavoli {

Ganzhi GanzhiOfDay(JD day) {
  const long n = static_cast<long>(Round(day - GanzhiDayEpoch));
  // The remainder is negative for days before the epoch, so WrapStem and WrapBranch have to bring
  // it into range.
  return {WrapStem(static_cast<int>(n % 10)), WrapBranch(static_cast<int>(n % 12))};
}

Result<JD> FirstGanzhiDate(int year, int stem, int branch) {
  if (year < FirstCycleYear) return Refusal::YearBeforeCycles;
  const std::optional<int> k = CycleIndex(stem, branch);
  if (!k) return Refusal::GanzhiMismatch;
  const JD yearStart = DateToJD(year, 1, 1);
  // Days from the first day of the cycle index k at or before 1 January, to 1 January.
  const long sinceCycleDay = static_cast<long>(Round(yearStart - (GanzhiDayEpoch + *k)));
  // C++ remainders keep the sign of the dividend; adding 60 brings years before the epoch into
  // 0..59 too.
  const long past = ((sinceCycleDay % 60) + 60) % 60;
  // With past = 17 the first match is 43 days after 1 January; with past = 0 the outer remainder
  // keeps 1 January itself instead of day 60.
  return yearStart + static_cast<JD>((60 - past) % 60);
}

std::optional<JD> NextGanzhiDate(int year, JD candidate) {
  const JD next = candidate + 60;
  if (next > DateToJD(year, 12, 31)) return std::nullopt;
  return next;
}

ConvertedDate DescribeGanzhiDate(const YearAlmanac& almanac, int year, JD day) {
  // The record's months belong to selectedYear, so a day of another year gets no lunar date.
  if (year == almanac.selectedYear) {
    if (const std::optional<LunarMonthOfDay> found = FindLunarMonthOf(almanac, day)) {
      return DescribeDayOfLunation(almanac, day, found->lunation, found->day);
    }
  }
  return DescribeGregorianDay(day);
}

Result<std::vector<ConvertedDate>> GanzhiDatesOfYear(const YearAlmanac& almanac, int year, int stem,
                                                         int branch) {
  const Result<JD> first = FirstGanzhiDate(year, stem, branch);
  if (!first) return first.refusal();
  std::vector<ConvertedDate> dates;
  // The first match lies at most 59 days into the year, so the list is not empty once the checks
  // have passed.
  for (std::optional<JD> day = *first; day; day = NextGanzhiDate(year, *day)) {
    dates.push_back(DescribeGanzhiDate(almanac, year, *day));
  }
  return dates;
}

}  // namespace tavoli
