#pragma once
// The lunar year in the compiled record: which lunar year a lunation or a day belongs to, whether
// the lunar year that begins in selectedYear is a leap year, and the order of its months.
#include <string>
#include <vector>

#include "almanac/sexagenary_cycle.h"
#include "almanac/year_almanac.h"

namespace tavoli::internal {

// Which lunar year a lunation or a date belongs to, seen from the compiled year Y.
enum class LunarYearPlace { Previous = -1, OfSelectedYear = 0, Next = 1 };

struct LunarYearOf {
  LunarYearPlace place = LunarYearPlace::OfSelectedYear;
  SexagenaryPair name;  // stem and branch of that lunar year
  bool operator==(const LunarYearOf&) const = default;
};

// The list opens with the last months (十月 to 十二月) of the lunar year before and ends with the
// first months (正月 to 三月) of the next one; everything between belongs to the lunar year that
// begins in selectedYear.
LunarYearOf LunarYearOfLunation(const YearAlmanac& almanac, int lunation);
// The lunar year of the lunation holding the civil day `day` (a 0 h JD); a day before the first
// lunation of the list lies in the lunar year before.
LunarYearOf LunarYearOfDay(const YearAlmanac& almanac, JD day);
// How many lunations the month list holds: 0..lastLunation, never more than MonthCapacity.
int ListedLunations(const YearAlmanac& almanac);

// A lunar year of 12 months has at most 355 days, one with a leap month at least 383.
inline constexpr int MostDaysWithoutLeapMonth = 359;
// Whether the lunar year that begins in selectedYear has a leap month (by its lunarYearDays).
bool IsLeapLunarYear(const YearAlmanac& almanac);

// "小" for a month of 29 days, "大" for one of 30.
std::string MonthSizeName(int monthLength);

// The lunar year that begins in selectedYear runs from its 正月 (the first lunation with
// monthCode 1) to its last month (LunarYearLastOf); -1 if the record holds none.
int LunarYearFirstOf(const YearAlmanac& almanac);
int LunarYearLastOf(const YearAlmanac& almanac);

// The months of that lunar year in order, the leap month right after the regular one of its
// number: the code after and before `code`; `code` itself at either end of the year.
int NextMonthCodeInLunarYear(const YearAlmanac& almanac, int code);
int PreviousMonthCodeInLunarYear(const YearAlmanac& almanac, int code);
// The codes of the lunar year's months in order: 1..12, the leap month right after its regular one.
std::vector<int> LunarYearMonthCodes(const YearAlmanac& almanac);
// The lunation of the lunar year's month with that code; -1 when the record holds none.
int LunationOfMonthCode(const YearAlmanac& almanac, int code);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
