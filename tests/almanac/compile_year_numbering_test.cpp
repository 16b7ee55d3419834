// The month numbering anchored on every 冬至 month against the older numbering that counts from
// the principal term nearest the aphelion: both agree in 1901-2100 except 2033 and 2034.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "almanac/compile_year.h"
#include "core/julian_day.h"

namespace tavoli {
namespace {

int IntoTwelve(int m) { return m < 1 ? m + 12 : (m > 12 ? m - 12 : m); }

// Numbers a pass's lunations from the aphelion's principal term, with the carry-over of the
// previous lunar year's leap month; returns the leap month of the lunar year that begins.
int AphelionAnchoredNumbering(const YearAlmanac& almanac, int prevLeap, std::array<int, MonthCapacity>& code) {
  std::array<JD, TermCapacity> termDay{};
  for (int l = 0; l < TermCapacity; ++l) termDay[l] = DayStartJD(almanac.termHKT[l]);
  int j = 0;
  while (std::fabs(static_cast<double>(almanac.aphelionDay - termDay[2 * j])) >= 30) ++j;
  int anchor = 0;
  while (!(almanac.newMoonDay[anchor] <= termDay[2 * j] && termDay[2 * j] < almanac.newMoonDay[anchor + 1])) ++anchor;
  code[anchor] = IntoTwelve(j - 1);
  int leap = 0;
  bool carried = false;
  for (int l = anchor - 1; l >= 0; --l) {
    const int s = anchor - l;
    code[l] = IntoTwelve(code[l + 1] > 100 ? code[l + 1] - 100 : code[l + 1] - 1);
    const int e = 2 * (j - s);
    const bool carry = l < 5 && code[l] > 10 && code[l] == prevLeap && !carried;
    const bool byTerm = e >= 0 && almanac.newMoonDay[l] > termDay[e] && leap == 0 && prevLeap == 0;
    if (carry || byTerm) {
      code[l] += 100;
      leap = code[l] - 100;
      carried = true;
    }
  }
  for (int l = anchor + 1; l <= almanac.lastLunation; ++l) {
    const int s = l - anchor;
    code[l] = IntoTwelve(code[l - 1] % 100 + 1);
    const int e = 2 * (j + s);
    if (e <= 32 && almanac.newMoonDay[l + 1] <= termDay[e] && leap == 0 && prevLeap == 0) {
      code[l] = code[l - 1] + 100;
      leap = code[l - 1];
    }
  }
  int first = 0;
  while (code[first] != 1) ++first;
  int last = almanac.lastLunation;
  while (!(code[last] == 112 || (code[last] == 12 && code[last + 1] == 1))) --last;
  leap = 0;
  for (int i = first; i <= last; ++i) {
    if (code[i] > 100) leap = code[i] - 100;
  }
  return leap;
}

TEST(MonthNumbering, MatchesTheAphelionAnchoredNumberingIn1901To2100Except2033And2034) {
  for (int year = 1901; year <= 2100; ++year) {
    YearAlmanac almanac;
    std::array<int, MonthCapacity> older{};
    ASSERT_TRUE(ComputeYearPass(almanac, year - 1, 0).has_value());
    const int prevLeap = AphelionAnchoredNumbering(almanac, 0, older);
    const std::optional<int> leap = ComputeYearPass(almanac, year, 1);
    ASSERT_TRUE(leap.has_value());
    const int olderLeap = AphelionAnchoredNumbering(almanac, prevLeap, older);
    bool same = olderLeap == *leap;
    for (int i = 0; i <= almanac.lastLunation; ++i) same = same && older[i] == almanac.monthCode[i];
    EXPECT_EQ(same, year != 2033 && year != 2034) << year;
  }
}

}  // namespace
}  // namespace tavoli
