#pragma once
// Month numbers of the compiled lunations. The lunation that holds a 冬至 is 十一月; from one such
// lunation to the one before the next, twelve lunations follow each other without a leap month,
// while in thirteen the first lunation without a principal term (中氣) repeats the number before it
// as the leap month. Anchoring on every 冬至 keeps 冬至 in 十一月 in every year, where counting from
// a single summer term could drift into a wrong month (as in 2033).
#include <array>
#include <optional>

#include "almanac/year_almanac.h"

namespace tavoli {

// Days a numbering may need beyond the record; asked for only when the months depend on them.
class OutsideLunationDays {
 public:
  virtual ~OutsideLunationDays() = default;
  // The next year's 冬至 day (0 h HKT); none when the compilation was abandoned meanwhile.
  virtual std::optional<JD> NextWinterSolsticeDay() = 0;
  // newMoonDay of a lunation after lastLunation + 1.
  virtual JD LaterNewMoonDay(int lunation) = 0;
};

// Fills monthCode[0..lastLunation] from newMoonDay[0..lastLunation + 1] and the term days
// (termDay[l]: 0 h HKT of termHKT[l]). Returns false when a needed outside day was abandoned.
bool NumberLunations(YearAlmanac& almanac, const std::array<JD, TermCapacity>& termDay,
                     OutsideLunationDays& outside);

}  // namespace tavoli
