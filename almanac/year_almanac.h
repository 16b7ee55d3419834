#pragma once
// The compiled year: everything the calendar texts and conversions read.
#include <array>

#include "core/julian_day.h"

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
  // LunarMonthCode (core/month_code.h) of lunations 0..LastLunation.
  std::array<int, MonthCapacity> MonthCode{};
  std::array<int, MonthCapacity> MonthLength{};
  int LeapMonth = 0;
  int LunarYearDays = 0;
  int YearStem = 0;    // of the lunar year that begins in SelectedYear: 0..9 (甲..癸)
  int YearBranch = 0;  // 0..11 (子..亥)
  bool IsLeapYear = false;
  JD PerihelionDay = 0;
  JD AphelionDay = 0;
  JD PerihelionTD = 0;
  JD AphelionTD = 0;
};

}  // namespace tavoli
