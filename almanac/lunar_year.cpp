/*
 * Places lunations and days in a lunar year and walks the months of the one that begins in
 * selectedYear. The month list also holds months of the neighbouring years, so a month code can
 * occur twice; PlaceOfLunation tells them apart by index and month number together.
 */
#include "almanac/lunar_year.h"

#include "almanac/day_lookup.h"
#include "core/month_code.h"

namespace tavoli {
namespace {

// Lunations below this index that carry 十月 to 十二月 belong to the lunar year before; lunations
// above the other bound that carry 正月 to 三月 belong to the next one.
inline constexpr int LastHeadLunation = 4;
inline constexpr int FirstTailLunation = 11;

// A 十一月 at index 0 is of the previous year, but at index 11 it is of the selected one. Indexes 5
// to 10 are always the selected year's.
LunarYearPlace PlaceOfLunation(const YearAlmanac& almanac, int lunation) {
  const int month = MonthOfCode(almanac.monthCode[lunation]);
  if (lunation <= LastHeadLunation && month >= 10) return LunarYearPlace::Previous;
  if (lunation >= FirstTailLunation && month <= 3) return LunarYearPlace::Next;
  return LunarYearPlace::OfSelectedYear;
}

LunarYearOf Named(const YearAlmanac& almanac, LunarYearPlace place) {
  // The enum values -1, 0 and 1 serve as the step, and the wrapping keeps stem and branch within
  // their cycles.
  const int step = static_cast<int>(place);
  return {place, {WrapStem(almanac.yearStem + step), WrapBranch(almanac.yearBranch + step)}};
}

}  // namespace

LunarYearOf LunarYearOfLunation(const YearAlmanac& almanac, int lunation) { return Named(almanac, PlaceOfLunation(almanac, lunation)); }

LunarYearOf LunarYearOfDay(const YearAlmanac& almanac, JD day) {
  if (day < almanac.newMoonDay[0]) return Named(almanac, LunarYearPlace::Previous);
  return LunarYearOfLunation(almanac, LunationOfDay(almanac, day));
}

std::string MonthSizeName(int monthLength) { return monthLength == 29 ? "小" : "大"; }

bool IsLeapLunarYear(const YearAlmanac& almanac) { return almanac.lunarYearDays > MostDaysWithoutLeapMonth; }

int LunarYearFirstOf(const YearAlmanac& almanac) {
  for (int i = 0; i <= almanac.lastLunation; ++i) {
    if (almanac.monthCode[i] == 1) return i;
  }
  return -1;
}

int LunarYearLastOf(const YearAlmanac& almanac) {
  // Searching from the end meets this year's 十二月 before the one at the head of the list, which a
  // 正月 follows too.
  for (int i = almanac.lastLunation; i >= 0; --i) {
    if (almanac.monthCode[i] == LeapCodeOf(12)) return i;
    if (almanac.monthCode[i] == 12 && i < almanac.lastLunation && almanac.monthCode[i + 1] == 1) return i;
  }
  return -1;
}

std::vector<int> LunarYearMonthCodes(const YearAlmanac& almanac) {
  std::vector<int> codes;
  for (int month = 1; month <= 12; ++month) {
    codes.push_back(month);
    if (month == almanac.leapMonth) codes.push_back(LeapCodeOf(month));
  }
  return codes;
}

int ListedLunations(const YearAlmanac& almanac) { return almanac.lastLunation + 1 < MonthCapacity ? almanac.lastLunation + 1 : MonthCapacity; }

int LunationOfMonthCode(const YearAlmanac& almanac, int code) {
  for (int i = 0; i < ListedLunations(almanac); ++i) {
    // Without the place test, a 十二月 at the head of the list would be returned for the later one.
    if (almanac.monthCode[i] == code && PlaceOfLunation(almanac, i) == LunarYearPlace::OfSelectedYear) return i;
  }
  return -1;
}

// With leapMonth 5, code 5 leads to leap 5, leap 5 to 6, and 12 stays 12.
int NextMonthCodeInLunarYear(const YearAlmanac& almanac, int code) {
  const int month = MonthOfCode(code);
  const bool leap = IsLeapMonthCode(code);
  if (month < 12) return almanac.leapMonth == code && !leap ? LeapCodeOf(month) : month + 1;
  return almanac.leapMonth == 12 && !leap ? LeapCodeOf(12) : code;
}

// With leapMonth 5, 6 leads back to leap 5, leap 5 to 5, 5 to 4, and 1 stays 1.
int PreviousMonthCodeInLunarYear(const YearAlmanac& almanac, int code) {
  const int month = MonthOfCode(code);
  const bool leap = IsLeapMonthCode(code);
  if (month >= 2) {
    if (!leap && almanac.leapMonth == month - 1) return LeapCodeOf(month - 1);
    return leap ? month : month - 1;
  }
  return leap ? month : code;
}

}  // namespace tavoli
