// The compiled year against published months, the 1998 example and the pass structure.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/compile_year.h"
#include "almanac/lunar_year.h"
#include "core/delta_t.h"
#include "core/julian_day.h"
#include "core/sun.h"
#include "tests/support/compiled_years.h"
#include "tests/support/dates.h"

namespace tavoli {
namespace {

using testing::CompiledYear;
using testing::Date;

// Compares exact Julian days, so only the first day of a month is found and a day inside one gives
// -1. The search ends at lastLunation, leaving out the extra lunation kept after it.
int LunationStartingOn(const YearAlmanac& almanac, CalendarDate date) {
  const JD day = DateToJD(date.year, date.month, date.day);
  for (int i = 0; i <= almanac.lastLunation; ++i) {
    if (almanac.newMoonDay[i] == day) return i;
  }
  return -1;
}

TEST(CompileYear, Year1998HoldsSixteenMonthsWithLeapFifth) {
  const YearAlmanac& almanac = CompiledYear(1998);
  EXPECT_EQ(almanac.lastLunation, 15);
  EXPECT_EQ(JDToDate(almanac.newMoonDay[0]), Date(1997, 12, 30));
  EXPECT_EQ(almanac.monthCode[0], 12);
  EXPECT_EQ(almanac.monthCode[15], 2);
  EXPECT_EQ(JDToDate(almanac.newMoonDay[15]).year, 1999);
  EXPECT_EQ(almanac.leapMonth, 5);
  EXPECT_EQ(almanac.lunarYearDays, 384);
  EXPECT_EQ(almanac.monthCode[LunationStartingOn(almanac, Date(1998, 1, 28))], 1);
  EXPECT_EQ(almanac.monthCode[LunationStartingOn(almanac, Date(1998, 5, 26))], 5);
  // A leap month carries the number of the month it follows plus 100, so the leap fifth is 105.
  EXPECT_EQ(almanac.monthCode[LunationStartingOn(almanac, Date(1998, 6, 24))], 105);
  // 1984 has stem 0 and branch 0; 1998 is 14 years later, which gives 14 mod 10 = 4 and 14 mod 12
  // = 2.
  EXPECT_EQ(almanac.yearStem, 4);    // 戊
  EXPECT_EQ(almanac.yearBranch, 2);  // 寅
  EXPECT_FALSE(almanac.isLeapYear);
  // The last month's length comes from the extra lunation after it.
  EXPECT_EQ(almanac.monthLength[15], almanac.newMoonDay[16] - almanac.newMoonDay[15]);
}

TEST(CompileYear, StemsBranchesAndLeapYearsKeepTheirRules) {
  struct Case {
    int year, stem, branch;
    bool leap;
  };
  // Always within 0..9 and 0..11: 甲子, 癸亥, 庚子, 庚申, 庚辰, 庚辰.
  for (const Case c : {Case{1984, 0, 0, true}, Case{1983, 9, 11, false}, Case{1900, 6, 0, false},
                       Case{1500, 6, 8, true}, Case{-100, 6, 4, true}, Case{2000, 6, 4, true}}) {
    // Years before 1984 must wrap upward: 1900 is 84 years earlier, and -84 has to give stem 6,
    // where a plain C++ % 10 gives -4. In the leap column 1900 fails the Gregorian century rule,
    // while 1500 and -100 are leap as Julian multiples of four.
    const YearAlmanac& almanac = CompiledYear(c.year);
    EXPECT_EQ(almanac.yearStem, c.stem) << c.year;
    EXPECT_EQ(almanac.yearBranch, c.branch) << c.year;
    EXPECT_EQ(almanac.isLeapYear, c.leap) << c.year;
  }
}

// Every lunar month whose first day lies in 1950-1999, as published.
TEST(CompileYear, AgreesWithThePublishedMonthsOf1950To1999) {
  std::ifstream file(std::string(TAVOLI_TEST_DATA) + "/months_1950_1999.csv");
  ASSERT_TRUE(file) << "months_1950_1999.csv";
  struct Row {
    int lunarYear, month, leap, days;
  };
  std::map<JD, Row> published;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("first_day", 0) == 0) continue;
    int y, m, d;
    Row row;
    char sep;
    std::istringstream in(line);
    in >> y >> sep >> m >> sep >> d >> sep >> row.lunarYear >> sep >> row.month >> sep >> row.leap >> sep >> row.days;
    ASSERT_TRUE(in) << line;
    published[DateToJD(y, m, d)] = row;
  }
  // The map keeps one row per first day, so a repeated date would overwrite its row and leave the
  // count short.
  ASSERT_EQ(published.size(), 618u);

  int checked = 0;
  for (int year = 1950; year <= 1999; ++year) {
    const YearAlmanac& almanac = CompiledYear(year);
    const int first = LunarYearFirstOf(almanac);
    const int last = LunarYearLastOf(almanac);
    for (int i = 0; i <= almanac.lastLunation; ++i) {
      const CalendarDate start = JDToDate(almanac.newMoonDay[i]);
      // Neighbouring years' lists overlap, so a month is compared only under the year its first
      // day falls in. Lunation 0 of 1998, which begins on 30 December 1997, is left to the turn of
      // 1997; otherwise months would be counted twice.
      if (start.year != year) continue;
      const auto row = published.find(almanac.newMoonDay[i]);
      ASSERT_NE(row, published.end()) << "no published month begins " << start.year << "-" << start.month << "-"
                                      << start.day;
      // Lunations before first close the previous lunar year and those after last belong to the
      // next. In 1998, lunation 0 is month 12 of lunar 1997 and lunation 15 is month 2 of lunar
      // 1999.
      const int lunarYear = i < first ? year - 1 : (i > last ? year + 1 : year);
      // Modulo 100 drops the leap mark: 105 gives month 5 here, and the next check expects a leap
      // column of 1 for it.
      EXPECT_EQ(almanac.monthCode[i] % 100, row->second.month) << year << " lunation " << i;
      EXPECT_EQ(almanac.monthCode[i] > 100, row->second.leap == 1) << year << " lunation " << i;
      EXPECT_EQ(almanac.monthLength[i], row->second.days) << year << " lunation " << i;
      EXPECT_EQ(lunarYear, row->second.lunarYear) << year << " lunation " << i;
      ++checked;
    }
  }
  // Each published month was met in the year of its first day.
  EXPECT_EQ(checked, static_cast<int>(published.size()));
}

// 冬至 2033 falls in the lunation of 2033-11-22, so that lunation is 十一月 and the leap month
// comes after it.
TEST(CompileYear, Months2033And2034KeepWinterSolsticeInTheEleventhMonth) {
  struct Expected {
    CalendarDate start;
    int code;
  };
  const std::vector<Expected> months = {
      {Date(2033, 7, 26), 7},   {Date(2033, 8, 25), 8},    {Date(2033, 9, 23), 9}, {Date(2033, 10, 23), 10},
      {Date(2033, 11, 22), 11}, {Date(2033, 12, 22), 111}, {Date(2034, 1, 20), 12}};
  const YearAlmanac& y2033 = CompiledYear(2033);
  for (const Expected& m : months) {
    const int i = LunationStartingOn(y2033, m.start);
    // A month that is not found gives -1, so the test has to end here before i is used as an
    // index.
    ASSERT_GE(i, 0) << m.start.year << "-" << m.start.month << "-" << m.start.day;
    EXPECT_EQ(y2033.monthCode[i], m.code) << m.start.month;
  }
  EXPECT_EQ(y2033.leapMonth, 11);
  EXPECT_EQ(y2033.lunarYearDays, 384);

  const YearAlmanac& y2034 = CompiledYear(2034);
  EXPECT_EQ(JDToDate(y2034.newMoonDay[0]), Date(2033, 12, 22));
  // The record of 2034 opens inside lunar 2033, so its first entry is that year's leap month,
  // while leapMonth speaks for the lunar year that begins in 2034 and stays 0.
  EXPECT_EQ(y2034.monthCode[0], 111);
  EXPECT_EQ(y2034.monthCode[1], 12);
  EXPECT_EQ(y2034.monthCode[2], 1);
  EXPECT_EQ(y2034.leapMonth, 0);
  // Thirteen months of at least 29 days would come to 377 or more, so this bound shows a year of
  // twelve.
  EXPECT_LT(y2034.lunarYearDays, 360);
}

TEST(CompileYear, ApsidesBelongToTheYearOrTheNextFirstOfJanuary) {
  const YearAlmanac& y2000 = CompiledYear(2000);
  EXPECT_EQ(JDToDate(y2000.perihelionDay), Date(2000, 1, 3));
  EXPECT_EQ(JDToDate(y2000.aphelionDay), Date(2000, 7, 4));
  EXPECT_NEAR(static_cast<double>(y2000.perihelionTD), 2451546.9013, 1e-4);
  EXPECT_NEAR(static_cast<double>(y2000.aphelionTD), 2451729.3290, 1e-4);
  // The first perihelion of 1583 lies in December 1582; the search moves on a year.
  EXPECT_EQ(JDToDate(CompiledYear(1583).perihelionDay).year, 1583);
  // 1759 holds no perihelion: the second result, 1 January 1760, stands.
  EXPECT_EQ(JDToDate(CompiledYear(1759).perihelionDay), Date(1760, 1, 1));
}

// One TD - UT, that of the new moon opening lunation 0, turns every phase and term of a pass into
// HKT; the apsides take the TD - UT of their own instants. Far from 2000 the two differ by seconds.
TEST(CompileYear, InstantsTakeThePassDeltaTAndApsidesTheirOwn) {
  for (int year : {-103, 1998, 8749}) {
    const YearAlmanac& almanac = CompiledYear(year);
    const Real passDeltaT = DeltaT(almanac.phaseTD[0][0]);
    // The bound takes in the extra lunation after the last month. Equality can be exact because
    // the same conversion is repeated on the same inputs.
    for (int i = 0; i <= almanac.lastLunation + 1; ++i) {
      for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(almanac.phaseHKT[p][i], HKTFromTD(almanac.phaseTD[p][i], passDeltaT)) << year << " phase " << p << " of " << i;
      }
      // New moon, then the quarters that follow it, before the next new moon.
      EXPECT_LT(almanac.phaseTD[0][i], almanac.phaseTD[1][i]) << year << " lunation " << i;
      EXPECT_LT(almanac.phaseTD[1][i], almanac.phaseTD[2][i]) << year << " lunation " << i;
      EXPECT_LT(almanac.phaseTD[2][i], almanac.phaseTD[3][i]) << year << " lunation " << i;
      if (i <= almanac.lastLunation) {
        EXPECT_LT(almanac.phaseTD[3][i], almanac.phaseTD[0][i + 1]) << year << " lunation " << i;
      }
      EXPECT_EQ(almanac.newMoonDay[i], DayStartJD(almanac.phaseHKT[0][i])) << year << " lunation " << i;
    }
    for (int l = 0; l < TermCapacity; ++l) {
      EXPECT_EQ(almanac.termHKT[l], HKTFromTD(almanac.termTD[l], passDeltaT)) << year << " term " << l;
    }
    // Index 0 holds term 24 of the year before, 1 to 24 the year's own terms, and 25 onward those
    // of the next year, so index 32 is its term 32 - 24 = 8.
    EXPECT_EQ(almanac.termTD[0], SolarTermJD(24, year - 1)) << year;
    EXPECT_EQ(almanac.termTD[1], SolarTermJD(1, year)) << year;
    EXPECT_EQ(almanac.termTD[24], SolarTermJD(24, year)) << year;
    EXPECT_EQ(almanac.termTD[25], SolarTermJD(1, year + 1)) << year;
    EXPECT_EQ(almanac.termTD[32], SolarTermJD(8, year + 1)) << year;
    EXPECT_EQ(almanac.perihelionDay, DayStartJD(HKTFromTD(almanac.perihelionTD, DeltaT(almanac.perihelionTD)))) << year;
    EXPECT_EQ(almanac.aphelionDay, DayStartJD(HKTFromTD(almanac.aphelionTD, DeltaT(almanac.aphelionTD)))) << year;
  }
}

// Both callbacks reach the log through the context pointer, so it must outlive the compilation it
// watches. A negative stopAfterPolls never asks for a stop.
struct ProgressLog {
  std::vector<int> percents;
  int polls = 0;
  int stopAfterPolls = -1;
};

CompileProgress Watching(ProgressLog& log) {
  CompileProgress progress;
  progress.context = &log;
  progress.report = [](void* context, int percent) { static_cast<ProgressLog*>(context)->percents.push_back(percent); };
  progress.shouldStop = [](void* context) {
    auto* log = static_cast<ProgressLog*>(context);
    ++log->polls;
    // The poll is counted before the comparison, so a limit of 0 stops at the first poll and a
    // limit of 10 at the eleventh.
    return log->stopAfterPolls >= 0 && log->polls > log->stopAfterPolls;
  };
  return progress;
}

TEST(CompileYear, ReportsProgressAfterEveryTermOfBothPasses) {
  ProgressLog log;
  YearAlmanac almanac;
  almanac.selectedYear = 1998;
  ASSERT_TRUE(CompileYear(almanac, Watching(log)));
  // The 66 reports are two runs of 33: index 0 opens the first pass, 1 to 32 follow its steps, 33
  // opens the second at the same 50 percent, and 65 ends it. One step of 64 is 1.56 percent,
  // reported as 2.
  ASSERT_EQ(log.percents.size(), 66u);
  EXPECT_EQ(log.percents.front(), 0);
  EXPECT_EQ(log.percents[1], 2);    // 1/64 of the way
  EXPECT_EQ(log.percents[32], 50);  // the first pass ends halfway
  EXPECT_EQ(log.percents[33], 50);
  EXPECT_EQ(log.percents.back(), 100);
  for (size_t i = 1; i < log.percents.size(); ++i) EXPECT_LE(log.percents[i - 1], log.percents[i]);
  // The term searches asked whether to stop.
  EXPECT_GT(log.polls, 66);
}

TEST(CompileYear, StopsWhenAskedInEitherPass) {
  ProgressLog whole;
  YearAlmanac almanac;
  almanac.selectedYear = 2024;
  ASSERT_TRUE(CompileYear(almanac, Watching(whole)));
  // The uninterrupted run above supplies the number of polls, which places the stops at the first
  // poll, an early one, one about halfway and the very last. The same record is reused after each
  // abandoned run.
  for (int stopAfter : {0, 10, whole.polls / 2, whole.polls - 1}) {
    ProgressLog log;
    log.stopAfterPolls = stopAfter;
    EXPECT_FALSE(CompileYear(almanac, Watching(log))) << stopAfter;
    EXPECT_LT(log.percents.size(), 66u) << stopAfter;
    EXPECT_EQ(log.polls, stopAfter + 1) << "a stop answer ends the compilation at once";
  }
  ProgressLog log;
  log.stopAfterPolls = 0;
  EXPECT_FALSE(ComputeYearPass(almanac, 2024, 1, Watching(log)).has_value());
}

TEST(CompileYear, SecondPassAloneGivesTheSameRecord) {
  const YearAlmanac& compiled = CompiledYear(2017);
  // The copy starts from a finished record, so the pass must replace the fields with equal values,
  // not add to what they hold. An empty result would also fail the next check, as it equals no
  // leap month.
  YearAlmanac pass = compiled;
  ASSERT_EQ(ComputeYearPass(pass, 2017, 1), compiled.leapMonth);
  EXPECT_EQ(pass.newMoonDay, compiled.newMoonDay);
  EXPECT_EQ(pass.phaseHKT, compiled.phaseHKT);
  EXPECT_EQ(pass.termTD, compiled.termTD);
  EXPECT_EQ(pass.monthCode, compiled.monthCode);
  EXPECT_EQ(compiled.leapMonth, 6);
}

}  // namespace
}  // namespace tavoli
