/*
 * Settles which lunar year a month or day of the compiled list belongs to, and finds and steps
 * through the months of that year. The list runs past both ends of the lunar year, so a month
 * number can occur twice in it; PlaceOfLunation tells the two apart by position and number, and
 * the year names and LunationOfMonthCode rest on it.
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

LunarYearPlace PlaceOfLunation(const YearAlmanac& a, int lunation) {
  const int month = MonthOfCode(a.MonthCode[lunation]);
  if (lunation <= LastHeadLunation && month >= 10) return LunarYearPlace::Previous;
  if (lunation >= FirstTailLunation && month <= 3) return LunarYearPlace::Next;
  return LunarYearPlace::OfSelectedYear;
}

LunarYearOf Named(const YearAlmanac& a, LunarYearPlace place) {
  // The enum value itself is the number of years added to stem and branch, and wrapping keeps both
  // inside their cycles.
  const int step = static_cast<int>(place);
  return {place, {WrapStem(a.YearStem + step), WrapBranch(a.YearBranch + step)}};
}

}  // namespace

LunarYearOf LunarYearOfLunation(const YearAlmanac& a, int lunation) { return Named(a, PlaceOfLunation(a, lunation)); }

LunarYearOf LunarYearOfDay(const YearAlmanac& a, JD day) {
  // Days before the first new moon lie in no listed month, so they are settled before
  // LunationOfDay is asked.
  if (day < a.NewMoonDay[0]) return Named(a, LunarYearPlace::Previous);
  return LunarYearOfLunation(a, LunationOfDay(a, day));
}

std::string MonthSizeName(int monthLength) { return monthLength == 29 ? "小" : "大"; }

bool IsLeapLunarYear(const YearAlmanac& a) { return a.LunarYearDays > MostDaysWithoutLeapMonth; }

int LunarYearFirstOf(const YearAlmanac& a) {
  for (int i = 0; i <= a.LastLunation; ++i) {
    if (a.MonthCode[i] == 1) return i;
  }
  return -1;
}

int LunarYearLastOf(const YearAlmanac& a) {
  for (int i = a.LastLunation; i >= 0; --i) {
    if (a.MonthCode[i] == LeapCodeOf(12)) return i;
    // A regular 十二月 counts only when 正月 follows it directly. One followed by its leap month is not
    // the last, and one at the end of the list leaves that open.
    if (a.MonthCode[i] == 12 && i < a.LastLunation && a.MonthCode[i + 1] == 1) return i;
  }
  return -1;
}

std::vector<int> LunarYearMonthCodes(const YearAlmanac& a) {
  std::vector<int> codes;
  for (int month = 1; month <= 12; ++month) {
    codes.push_back(month);
    if (month == a.LeapMonth) codes.push_back(LeapCodeOf(month));
  }
  return codes;
}

int ListedLunations(const YearAlmanac& a) { return a.LastLunation + 1 < MonthCapacity ? a.LastLunation + 1 : MonthCapacity; }

int LunationOfMonthCode(const YearAlmanac& a, int code) {
  for (int i = 0; i < ListedLunations(a); ++i) {
    // The place test skips a 十二月 at the head of the list, which has the same code but ends the
    // year before.
    if (a.MonthCode[i] == code && PlaceOfLunation(a, i) == LunarYearPlace::OfSelectedYear) return i;
  }
  return -1;
}

// With leap month 5 the steps are 5, leap 5, 6. The last month of the year returns itself, so
// stepping never leaves the year.
int NextMonthCodeInLunarYear(const YearAlmanac& a, int code) {
  const int month = MonthOfCode(code);
  const bool leap = IsLeapMonthCode(code);
  if (month < 12) return a.LeapMonth == code && !leap ? LeapCodeOf(month) : month + 1;
  return a.LeapMonth == 12 && !leap ? LeapCodeOf(12) : code;
}

// Mirrors the step forward: with leap month 5, 6 goes to leap 5, then 5, then 4, and month 1 stays
// where it is.
int PreviousMonthCodeInLunarYear(const YearAlmanac& a, int code) {
  const int month = MonthOfCode(code);
  const bool leap = IsLeapMonthCode(code);
  if (month >= 2) {
    if (!leap && a.LeapMonth == month - 1) return LeapCodeOf(month - 1);
    return leap ? month : month - 1;
  }
  return leap ? month : code;
}

}  // namespace tavoli
