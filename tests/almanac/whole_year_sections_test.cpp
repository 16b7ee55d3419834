// The whole-year text put together from texts already held gives the same lines as the one made
// straight from the record.
#include <gtest/gtest.h>

#include "almanac/holidays.h"
#include "almanac/month_reports.h"
#include "almanac/term_phase_tables.h"
#include "almanac/whole_year_sections.h"
#include "almanac/year_summary.h"
#include "text_test_years.h"

namespace tavoli {
namespace {

using testing::CompiledYear;

WholeYearSections SectionsOf(const YearAlmanac& almanac, bool showSexagenaryDays) {
  WholeYearSections s;
  s.monthList = MonthListReport(almanac);
  s.phaseTable = PhaseTableReport(almanac);
  s.termTable = TermTableReport(almanac);
  for (int m = 1; m <= 12; ++m) s.gregorianMonths[m - 1] = GregorianMonthReport(almanac, m, showSexagenaryDays);
  s.holidays = HolidayReport(almanac);
  return s;
}

TEST(WholeYearSectionsTest, SameLinesAsTheTextMadeFromTheRecord) {
  // A leap month, a common lunar year, the last year without holidays, the first BC year, the
  // ends of the desktop range.
  for (int year : {1998, 2001, 1842, 1843, 0, -103, 4000}) {
    const YearAlmanac& almanac = CompiledYear(year);
    for (WholeYearVariant variant : {WholeYearVariant::File, WholeYearVariant::Printer}) {
      for (bool sexagenary : {false, true}) {
        EXPECT_EQ(WholeYearTextFrom(almanac, variant, SectionsOf(almanac, sexagenary)), WholeYearText(almanac, variant, sexagenary))
            << year << " variant " << static_cast<int>(variant) << " sexagenary " << sexagenary;
      }
    }
  }
}

TEST(WholeYearSectionsTest, TakesTheSectionsItIsGivenWithTheirLengths) {
  const YearAlmanac& almanac = CompiledYear(1998);
  WholeYearSections s;
  s.monthList = {"m1", "m2"};
  s.phaseTable = {"p"};
  s.termTable = TextLines(30, "t");
  for (TextLines& month : s.gregorianMonths) month = {"g"};
  s.holidays = {"h1", "小除夕 x", "after"};
  const TextLines lines = WholeYearTextFrom(almanac, WholeYearVariant::File, s);
  ASSERT_EQ(lines.size(), 2u + 1 + 2 + 1 + 25 + 1 + 25 + 1 + 12 * 25 + 2);
  EXPECT_EQ(lines[0], "公元 1998 年（平年）共有 365 天.");
  EXPECT_EQ(lines[1], "農曆 戊寅 年 (閏  五月)共有 384 天.");
  EXPECT_EQ(lines[3], "m1");
  EXPECT_EQ(lines[6], "p");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[32], "t");
  EXPECT_EQ(lines.back(), "小除夕 x");
}

}  // namespace
}  // namespace tavoli
