/*
 * Converts between years and sexagenary names by remainders alone, counting from 1984 in one
 * direction and from FirstCycleYear in the other; the two lie 77 whole cycles apart.
 */
#include "almanac/sexagenary_year.h"

#include <cstdint>

#include "almanac/text_format.h"

namespace tavoli::internal {

Result<SexagenaryPair> SexagenaryOfYear(int year) {
  if (year < FirstCycleYear) return Refusal::YearBeforeCycles;
  // For 1998 the distance is 14, giving stem 4 and branch 2, 戊寅. Years before 1984 give negative
  // remainders, which the wrapping brings back into range.
  return SexagenaryPair{WrapStem((year - 1984) % 10), WrapBranch((year - 1984) % 12)};
}

Result<SexagenaryYears> YearsOfSexagenary(int stem, int branch) {
  const std::optional<int> k = CycleIndex(stem, branch);
  if (!k) return Refusal::SexagenaryMismatch;
  // -2636 has cycle index 0, so the first year of index k is k years later.
  return SexagenaryYears{FirstCycleYear + *k};
}

Result<NearestSexagenaryYears> NearestYearsOfSexagenary(int stem, int branch, int year) {
  if (year < FirstCycleYear) return Refusal::YearBeforeCycles;
  const Result<SexagenaryYears> years = YearsOfSexagenary(stem, branch);
  if (!years) return years.refusal();
  // The first member above year - 60, found without walking the sequence.
  const std::int64_t first = years->first;
  const std::int64_t lowest = std::int64_t{year} - 59;
  std::int64_t member = first;
  // Rounds the distance up to whole cycles. For 戊寅 (first = -2622) and year 2000, lowest is 1941,
  // the distance 4563 becomes 4620 and member is 1998; the loop below then also takes 2058. When
  // lowest is not above first, the sequence starts at first itself.
  if (lowest > first) member = first + (lowest - first + 59) / 60 * 60;
  NearestSexagenaryYears nearest;
  for (; member <= std::int64_t{year} + 59 && nearest.count < 2; member += 60) {
    nearest.years[nearest.count++] = static_cast<int>(member);
  }
  return nearest;
}

Result<std::string> SexagenaryYearSentence(int year) {
  const Result<SexagenaryPair> name = SexagenaryOfYear(year);
  if (!name) return name.refusal();
  return EraYearText(year) + " 年為" + SexagenaryName(*name) + "年.";
}

}  // namespace tavoli::internal
