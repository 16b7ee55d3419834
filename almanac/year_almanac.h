#pragma once
// The compiled year: everything the calendar texts and conversions read.
#include <array>

#include "core/julian_day.h"

namespace tavoli {

inline constexpr int LunationCapacity = 20;
inline constexpr int MonthCapacity = 18;
inline constexpr int TermCapacity = 33;

struct YearAlmanac {
  int selectedYear = 0;
  // Day values (0 h HKT) of the new moon opening lunation i; lunation 0 contains 1 January.
  std::array<JD, LunationCapacity> newMoonDay{};
  // [PhaseKind][lunation]
  std::array<std::array<JD, LunationCapacity>, 4> phaseTD{};
  std::array<std::array<JD, LunationCapacity>, 4> phaseHKT{};
  // [0] the previous 冬至, [1..24] the year's terms, [25..32] the next year's 小寒..穀雨.
  std::array<JD, TermCapacity> termTD{};
  std::array<JD, TermCapacity> termHKT{};
  int lastLunation = 0;
  // LunarMonthCode (core/month_code.h) of lunations 0..lastLunation.
  std::array<int, MonthCapacity> monthCode{};
  std::array<int, MonthCapacity> monthLength{};
  int leapMonth = 0;
  int lunarYearDays = 0;
  int yearStem = 0;    // of the lunar year that begins in selectedYear: 0..9 (甲..癸)
  int yearBranch = 0;  // 0..11 (子..亥)
  bool isLeapYear = false;
  JD perihelionDay = 0;
  JD aphelionDay = 0;
  JD perihelionTD = 0;
  JD aphelionTD = 0;
};

}  // namespace tavoli
