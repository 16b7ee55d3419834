#pragma once
// Sexagenary names of Gregorian years and the years that bear a name. Pure cycle arithmetic.
#include <array>
#include <string>

#include "almanac/conversion_outcome.h"
#include "almanac/sexagenary_cycle.h"

namespace tavoli::internal {

// The name of the lunar year that begins in `year`. Refuses a year before -2636.
Result<SexagenaryPair> SexagenaryOfYear(int year);

// The years named stem + branch: first, first + 60, first + 120, ...
struct SexagenaryYears {
  int first = 0;  // between -2636 and -2577
  static constexpr int step = 60;
};
// Refuses stems and branches of different parity.
Result<SexagenaryYears> YearsOfSexagenary(int stem, int branch);

// Members y of YearsOfSexagenary with |y - year| < 60, increasing: two, or one when `year` is itself
// a member or the member below it would lie before -2636.
struct NearestSexagenaryYears {
  std::array<int, 2> years{};
  int count = 0;
};
// Refuses a year before -2636 first, then a stem and branch of different parity.
Result<NearestSexagenaryYears> NearestYearsOfSexagenary(int stem, int branch, int year);

// "公元 1998 年為戊寅年." / "公元前 104 年為丁丑年."; refuses a year before -2636.
Result<std::string> SexagenaryYearSentence(int year);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
