#pragma once
// The compiled year: everything the calendar texts and conversions read.
#include <array>
#include <optional>

#include "core/julian_day.h"
#include "core/sun.h"

namespace tavoli {

inline constexpr int LunationCapacity = 20;
inline constexpr int MonthCapacity = 18;
inline constexpr int TermCapacity = 33;

struct YearAlmanac {
  int SelectedYear = 0;
  // Day values (0 h HKT) of the new moon opening lunation i; lunation 0 contains 1 January.
  std::array<JD, LunationCapacity> NewMoonDay{};
  // [PhaseKind][lunation]
  std::array<std::array<JD, LunationCapacity>, 4> PhaseTD{};
  std::array<std::array<JD, LunationCapacity>, 4> PhaseHKT{};
  // [0] the previous 冬至, [1..24] the year's terms, [25..32] the next year's 小寒..穀雨.
  std::array<JD, TermCapacity> TermTD{};
  std::array<JD, TermCapacity> TermHKT{};
  int LastLunation = 0;
  // LunarMonthCode of lunations 0..LastLunation: 1..12, plus 100 for a leap month.
  std::array<int, MonthCapacity> MonthCode{};
  std::array<int, MonthCapacity> MonthLength{};
  int LeapMonth = 0;
  int LunarYearDays = 0;
  int YearStem = 0;
  int YearBranch = 0;
  bool IsLeapYear = false;
  JD PerihelionDay = 0;
  JD AphelionDay = 0;
  JD PerihelionTD = 0;
  JD AphelionTD = 0;
};

// Told the percentage after every term; asked between the steps of every term search whether
// to abandon the compilation. Both may be left empty.
struct CompileProgress {
  void (*report)(void* context, int percent) = nullptr;
  bool (*shouldStop)(void* context) = nullptr;
  void* context = nullptr;
};

// Fills the record for almanac.SelectedYear: a pass over the year before, then one over the year
// itself, whose results stay. Returns false when the compilation was abandoned, in which case the
// record holds no usable year.
bool CompileYear(YearAlmanac& almanac, CompileProgress progress = {});

// One pass over `year` (pass 0 or 1, for the percentages): overwrites every field except
// SelectedYear, IsLeapYear, YearStem and YearBranch and returns the leap month (0..12) of the lunar
// year that begins in `year`; none when abandoned. prevLeapMonth is the previous pass's result;
// the numbering, anchored on every 冬至 month, does not need it.
std::optional<int> ComputeYearPass(YearAlmanac& almanac, int year, int pass, int prevLeapMonth,
                                   CompileProgress progress = {});

// The lunar year that begins in SelectedYear runs from its 正月 (the first lunation with
// MonthCode 1) to its last month (LunarYearLastOf); -1 if the record holds none.
int LunarYearFirstOf(const YearAlmanac& almanac);
int LunarYearLastOf(const YearAlmanac& almanac);

}  // namespace tavoli
