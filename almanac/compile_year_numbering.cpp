#include "almanac/compile_year_numbering.h"

#include <optional>

#include "core/month_code.h"

namespace tavoli {

namespace {

constexpr int WinterSolsticeMonth = 11;

int FollowingMonth(int code) { return MonthOfCode(code) % 12 + 1; }

// Does lunation i (0..lastLunation) hold a principal term? The record's principal terms run from
// the previous 冬至 to the next year's 穀雨, which covers every lunation up to lastLunation.
bool HoldsPrincipalTerm(const YearAlmanac& almanac, const std::array<JD, TermCapacity>& termDay, int i) {
  for (int l = 0; l < TermCapacity; l += 2) {
    if (almanac.newMoonDay[i] <= termDay[l] && termDay[l] < almanac.newMoonDay[i + 1]) return true;
  }
  return false;
}

// Numbers lunations first..last (record indices) of a span that opens at lunation `opening` with
// 十一月. leapAllowed tells whether the span holds thirteen lunations (none when the compilation was
// abandoned); it is asked only once a lunation without a principal term turns up. Returns false
// when abandoned.
template <class LeapAllowed>
bool NumberSpan(YearAlmanac& almanac, const std::array<JD, TermCapacity>& termDay, int opening, int last,
                LeapAllowed&& leapAllowed) {
  int previous = WinterSolsticeMonth;
  if (opening >= 0) almanac.monthCode[opening] = WinterSolsticeMonth;
  bool leapSeen = false;
  for (int i = opening + 1; i <= last; ++i) {
    int code = FollowingMonth(previous);
    if (!leapSeen && !HoldsPrincipalTerm(almanac, termDay, i)) {
      leapSeen = true;  // only the first such lunation of a span can be its leap month
      const std::optional<bool> allowed = leapAllowed();
      if (!allowed) return false;
      if (*allowed) code = LeapCodeOf(MonthOfCode(previous));
    }
    almanac.monthCode[i] = code;
    previous = code;
  }
  return true;
}

}  // namespace

bool NumberLunations(YearAlmanac& almanac, const std::array<JD, TermCapacity>& termDay,
                     OutsideLunationDays& outside) {
  const int last = almanac.lastLunation;
  const JD solstice = termDay[24];
  int thisSolstice = last;  // lunation holding this year's 冬至; always found for real data
  for (int i = 0; i <= last; ++i) {
    if (almanac.newMoonDay[i] <= solstice && solstice < almanac.newMoonDay[i + 1]) {
      thisSolstice = i;
      break;
    }
  }
  // Lunation 0 opens in December, so the previous 冬至 lies in it or in the lunation before it.
  const int previousSolstice = termDay[0] < almanac.newMoonDay[0] ? -1 : 0;
  const int firstSpanLength = thisSolstice - previousSolstice;
  NumberSpan(almanac, termDay, previousSolstice, thisSolstice - 1, [&]() -> std::optional<bool> { return firstSpanLength == 13; });

  return NumberSpan(almanac, termDay, thisSolstice, last, [&]() -> std::optional<bool> {
    const std::optional<JD> nextSolstice = outside.NextWinterSolsticeDay();
    if (!nextSolstice) return std::nullopt;
    auto newMoonDay = [&](int i) { return i <= last + 1 ? almanac.newMoonDay[i] : outside.LaterNewMoonDay(i); };
    // Twelve or thirteen lunations on from this year's 冬至 lunation lies the next one.
    for (int length = 12; length <= 13; ++length) {
      const JD start = newMoonDay(thisSolstice + length);
      const JD end = newMoonDay(thisSolstice + length + 1);
      if (start <= *nextSolstice && *nextSolstice < end) return length == 13;
    }
    return false;
  });
}

}  // namespace tavoli
