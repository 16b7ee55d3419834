// Invariants of the compiled year over every year the console accepts.
#include <gtest/gtest.h>

#include <string>

#include "almanac/compile_year.h"
#include "core/julian_day.h"
#include "tests/core/instruction_sets.h"

#ifndef TAVOLI_SWEEP_STRIDE
// Compiles years from -103 to 11000 and tests each result against the rules of the lunisolar
// calendar. CheckYear stops at the first broken rule and describes it, and its later checks rely
// on the earlier ones, such as the bounds on the lunation count. The years are split into blocks,
// each a test of its own, and a build may define a larger stride to check fewer of them.
#define TAVOLI_SWEEP_STRIDE 1
#endif

namespace tavoli {
namespace {

constexpr int FirstYear = -103;
constexpr int LastYear = 11000;
constexpr int BlockYears = 480;

// The lunation of the record whose days hold `day`, -1 when none does.
int LunationHolding(const YearAlmanac& almanac, JD day) {
  // A lunation ends where the next one opens, so the last one needs the entry after it as well.
  for (int i = 0; i <= almanac.lastLunation; ++i) {
    if (almanac.newMoonDay[i] <= day && day < almanac.newMoonDay[i + 1]) return i;
  }
  return -1;
}

bool HoldsPrincipalTerm(const YearAlmanac& almanac, int i) {
  // Even indices are the principal terms, beginning with 冬至 at 0. Terms are cut to the start of
  // their day because months run by whole days: a term earlier in the day than the new moon still
  // belongs to the new month.
  for (int l = 0; l < TermCapacity; l += 2) {
    const JD day = DayStartJD(almanac.termHKT[l]);
    if (almanac.newMoonDay[i] <= day && day < almanac.newMoonDay[i + 1]) return true;
  }
  return false;
}

// Returns a description of the first broken invariant, empty when all hold.
std::string CheckYear(int year) {
  YearAlmanac almanac;
  almanac.selectedYear = year;
  if (!CompileYear(almanac)) return "compilation abandoned";
  if (almanac.lastLunation != 15 && almanac.lastLunation != 16) return "LastLunation " + std::to_string(almanac.lastLunation);
  if (almanac.lastLunation + 1 >= LunationCapacity || almanac.lastLunation >= MonthCapacity) return "capacity exceeded";
  // A new moon on 1 January itself opens lunation 1, not lunation 0. For 1998 lunation 0 opens on
  // 30 December 1997.
  if (!(almanac.newMoonDay[0] < DateToJD(year, 1, 1) && DateToJD(year, 1, 1) <= almanac.newMoonDay[1])) {
    return "lunation 0 is not the last to open before 1 January";
  }
  for (int i = 0; i <= almanac.lastLunation; ++i) {
    const JD gap = almanac.newMoonDay[i + 1] - almanac.newMoonDay[i];
    if (gap != 29 && gap != 30) return "lunation " + std::to_string(i) + " lasts " + std::to_string(double(gap));
    if (almanac.monthLength[i] != gap) return "MonthLength of lunation " + std::to_string(i);
    const int code = almanac.monthCode[i];
    if (!((code >= 1 && code <= 12) || (code >= 101 && code <= 112))) return "code " + std::to_string(code);
  }
  // A leap month holds no principal term, and it is the first such lunation after its 十一月.
  for (int i = 0; i <= almanac.lastLunation; ++i) {
    if (almanac.monthCode[i] < 100) continue;
    if (HoldsPrincipalTerm(almanac, i)) return "leap month at lunation " + std::to_string(i) + " holds a principal term";
    // The walk back ends at 十一月, which must itself hold a term, or at lunation 0 when that month
    // opened before the record.
    for (int before = i - 1; before >= 0; --before) {
      if (!HoldsPrincipalTerm(almanac, before)) return "leap month after a lunation without a principal term";
      if (almanac.monthCode[before] == 11) break;
    }
  }
  for (int term : {0, 24}) {
    const int i = LunationHolding(almanac, DayStartJD(almanac.termHKT[term]));
    // The 冬至 before the year may precede the record, as in 1998, so -1 is accepted for term 0 but
    // not for term 24.
    if (i >= 0 && almanac.monthCode[i] != 11) return "冬至 in month code " + std::to_string(almanac.monthCode[i]);
    if (term == 24 && i < 0) return "this year's 冬至 outside the record";
  }

  // The lunar year that begins in the year: from its 正月 up to the next 正月, which the record holds.
  int first = 0;
  while (first <= almanac.lastLunation && almanac.monthCode[first] != 1) ++first;
  if (first > almanac.lastLunation || JDToDate(almanac.newMoonDay[first]).year != year) return "no 正月 in the year";
  int next = first + 1;
  while (next <= almanac.lastLunation && almanac.monthCode[next] != 1) ++next;
  if (next > almanac.lastLunation) return "no following 正月";
  // expected is the number of the next ordinary month. Only ordinary months advance it, so after
  // month 5 it is 6 and a leap month must carry 6 - 1, code 105. After month 12 it ends at 13.
  int expected = 1, leaps = 0, leapNumber = 0, days = 0;
  for (int i = first; i < next; ++i) {
    days += almanac.monthLength[i];
    if (almanac.monthCode[i] > 100) {
      ++leaps;
      leapNumber = almanac.monthCode[i] - 100;
      if (leapNumber != expected - 1) return "leap month does not repeat the month before";
    } else if (almanac.monthCode[i] != expected++) {
      return "months out of order at lunation " + std::to_string(i);
    }
  }
  if (expected != 13) return "lunar year without all twelve months";
  if (leaps > 1) return "two leap months";
  if (almanac.leapMonth != leapNumber) return "LeapMonth " + std::to_string(almanac.leapMonth);
  if (almanac.lunarYearDays != days) return "LunarYearDays " + std::to_string(almanac.lunarYearDays);
  const bool common = days >= 353 && days <= 355;
  const bool embolismic = days >= 383 && days <= 385;
  if (!common && !embolismic) return "lunar year of " + std::to_string(days) + " days";
  // No permitted length lies between 355 and 383, so 359 separates years with a leap month from
  // those without.
  if ((days > 359) != (almanac.leapMonth != 0)) return "leap month and length disagree";
  return {};
}

class CompileSweep : public ::testing::TestWithParam<int> {};

TEST_P(CompileSweep, EveryYearKeepsTheCalendarRules) {
  const testing::EnvironmentChoice choice = testing::ChooseInstructionSetFromEnvironment();
  ASSERT_TRUE(choice.known) << "TAVOLI_INSTRUCTION_SET=" << choice.name << " names no instruction set";
  // An unknown name is a failure, but a known instruction set that this machine lacks only skips
  // the test.
  if (!choice.available) GTEST_SKIP() << "no " << choice.name << " kernel on this machine";
  const int begin = GetParam();
  const int end = std::min(begin + BlockYears - 1, LastYear);
  for (int year = begin; year <= end; ++year) {
    // The last year of a block is checked whatever the stride. With a stride of 10 the first block
    // takes -103, -93 and so on to 367, then 376.
    if (year != end && (year - begin) % TAVOLI_SWEEP_STRIDE != 0) continue;
    const std::string broken = CheckYear(year);
    EXPECT_TRUE(broken.empty()) << year << ": " << broken;
  }
}

// Range leaves out its upper bound, hence the + 1. The parameter is the first year of a block; the
// last block starts at 10937 and is cut short at 11000.
INSTANTIATE_TEST_SUITE_P(Years, CompileSweep, ::testing::Range(FirstYear, LastYear + 1, BlockYears),
                         [](const ::testing::TestParamInfo<int>& info) {
                           const int y = info.param;
                           // Test names may not contain a minus sign, so -103 becomes BC104.
                           return (y < 0 ? "BC" + std::to_string(1 - y) : std::to_string(y));
                         });

}  // namespace
}  // namespace tavoli
