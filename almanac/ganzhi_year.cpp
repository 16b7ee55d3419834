/*
 * Converts between years and their names in the sixty-year cycle, counting from 1984 for the name
 * and from FirstCycleYear for the years. Years before the first cycle and impossible stem and
 * branch pairs come back as refusals, which the later functions pass on unchanged.
 */
#include "almanac/ganzhi_year.h"

#include <cstdint>

#include "almanac/text_format.h"

namespace tavoli {

Result<Ganzhi> GanzhiOfYear(int year) {
  if (year < FirstCycleYear) return Refusal::YearBeforeCycles;
  return Ganzhi{WrapStem((year - 1984) % 10), WrapBranch((year - 1984) % 12)};
}

Result<GanzhiYears> YearsOfGanzhi(int stem, int branch) {
  const std::optional<int> k = CycleIndex(stem, branch);
  if (!k) return Refusal::GanzhiMismatch;
  // -2636 has cycle index 0, so the first year of index k is k years later.
  return GanzhiYears{FirstCycleYear + *k};
}

Result<NearestGanzhiYears> NearestYearsOfGanzhi(int stem, int branch, int year) {
  if (year < FirstCycleYear) return Refusal::YearBeforeCycles;
  const Result<GanzhiYears> years = YearsOfGanzhi(stem, branch);
  if (!years) return years.refusal();
  // The first member above year - 60, found without walking the sequence.
  const std::int64_t first = years->first;
  // 64-bit arithmetic keeps year + 59 and the steps of 60 from overflowing for years near the
  // limit of int.
  const std::int64_t lowest = std::int64_t{year} - 59;
  std::int64_t member = first;
  // Rounds the distance up to whole cycles. For index 0 and year 2000, lowest is 1941, the
  // distance 4577 becomes 77 cycles or 4620 years, and member is 1984.
  if (lowest > first) member = first + (lowest - first + 59) / 60 * 60;
  NearestGanzhiYears nearest;
  // The window of 59 years either side holds two members, here 1984 and 2044, or just one when
  // `year` itself bears the name.
  for (; member <= std::int64_t{year} + 59 && nearest.count < 2; member += 60) {
    nearest.years[nearest.count++] = static_cast<int>(member);
  }
  return nearest;
}

Result<std::string> GanzhiYearSentence(int year) {
  const Result<Ganzhi> name = GanzhiOfYear(year);
  if (!name) return name.refusal();
  return EraYearText(year) + " 年為" + GanzhiName(*name) + "年.";
}

}  // namespace tavoli
