/*
 * Produces the whole-year text straight from the compiled year. WholeYearText has each report
 * built, collects them in a WholeYearSections and leaves order, lengths and headings to
 * WholeYearTextFrom, which calls back into the two heading functions here. The variant touches
 * only those headings.
 */
#include "almanac/whole_year_text.h"

#include "almanac/day_lookup.h"
#include "almanac/holidays.h"
#include "almanac/lunar_year.h"
#include "almanac/month_reports.h"
#include "almanac/term_phase_tables.h"
#include "almanac/whole_year_sections.h"
#include "almanac/year_summary.h"
#include "core/calendar_names.h"
#include "core/month_code.h"

namespace tavoli::internal {

std::string GregorianYearLengthText(const YearAlmanac& almanac, WholeYearVariant variant) {
  if (variant == WholeYearVariant::File) return almanac.isLeapYear ? "（閏年）共有 366 天." : "（平年）共有 365 天.";
  return almanac.isLeapYear ? " (閏年) 共有 366 天." : " (平年) 共有 365 天.";
}

std::string LunarYearHeading(const YearAlmanac& almanac, WholeYearVariant variant) {
  const bool file = variant == WholeYearVariant::File;
  std::string line = "農曆 " + SexagenaryName(almanac.yearStem, almanac.yearBranch) + " 年";
  if (!IsLeapLunarYear(almanac)) {
    line += file ? "（平年）" : " (平年)";
  } else {
    // A leap year shows its leap month where a common year shows 平年, and in ASCII parentheses for
    // both variants; only the blank before 共有 still differs.
    line += " (" + LunarMonthName(LeapCodeOf(almanac.leapMonth)) + ")";
  }
  return line + (file ? "共有 " : " 共有 ") + IntText(almanac.lunarYearDays) + " 天.";
}

TextLines WholeYearText(const YearAlmanac& almanac, WholeYearVariant variant, bool showSexagenaryDays) {
  WholeYearSections sections;
  sections.monthList = MonthListReport(almanac);
  sections.phaseTable = PhaseTableReport(almanac);
  sections.termTable = TermTableReport(almanac);
  // Months count from 1, the array from 0: January's calendar goes to index 0.
  for (int m = 1; m <= 12; ++m) sections.gregorianMonths[m - 1] = GregorianMonthReport(almanac, m, showSexagenaryDays);
  // Without a holiday list the section stays empty, and WholeYearTextFrom leaves it out by the
  // same test.
  if (HasHolidayList(almanac.selectedYear)) sections.holidays = HolidayReport(almanac);
  return WholeYearTextFrom(almanac, variant, sections);
}

FileOutcome<> WriteWholeYearFile(const std::string& path, const YearAlmanac& almanac, bool showSexagenaryDays) {
  return WriteBig5TextFile(path, WholeYearText(almanac, WholeYearVariant::File, showSexagenaryDays));
}

}  // namespace tavoli::internal
