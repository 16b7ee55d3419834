/*
 * Builds the whole text of a year from its YearAlmanac. WholeYearText fills a WholeYearSections
 * with new reports and leaves the layout to WholeYearTextFrom, the same path that texts already
 * held by a front end take. That function in turn reaches the two heading helpers here through
 * WholeYearHeading, so a change to them shows in both uses.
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

namespace tavoli {

std::string GregorianYearLengthText(const YearAlmanac& a, WholeYearVariant variant) {
  if (variant == WholeYearVariant::File) return a.IsLeapYear ? "（閏年）共有 366 天." : "（平年）共有 365 天.";
  return a.IsLeapYear ? " (閏年) 共有 366 天." : " (平年) 共有 365 天.";
}

std::string LunarYearHeading(const YearAlmanac& a, WholeYearVariant variant) {
  const bool file = variant == WholeYearVariant::File;
  std::string line = "農曆 " + GanzhiName(a.YearStem, a.YearBranch) + " 年";
  if (!IsLeapLunarYear(a)) {
    line += file ? "（平年）" : " (平年)";
  } else {
    // A leap year keeps ASCII parentheses in both variants; there the variant changes just the
    // blank before "共有".
    line += " (" + LunarMonthName(LeapCodeOf(a.LeapMonth)) + ")";
  }
  return line + (file ? "共有 " : " 共有 ") + IntText(a.LunarYearDays) + " 天.";
}

TextLines WholeYearText(const YearAlmanac& a, WholeYearVariant variant, bool showGanzhiDays) {
  WholeYearSections sections;
  sections.monthList = MonthListReport(a);
  sections.phaseTable = PhaseTableReport(a);
  sections.termTable = TermTableReport(a);
  for (int m = 1; m <= 12; ++m) sections.gregorianMonths[m - 1] = GregorianMonthReport(a, m, showGanzhiDays);
  // In a year without a list the holidays stay empty, and WholeYearTextFrom makes the same test
  // before it appends them.
  if (HasHolidayList(a.SelectedYear)) sections.holidays = HolidayReport(a);
  return WholeYearTextFrom(a, variant, sections);
}

FileResult WriteWholeYearFile(const std::string& path, const YearAlmanac& a, bool showGanzhiDays) {
  return WriteBig5TextFile(path, WholeYearText(a, WholeYearVariant::File, showGanzhiDays));
}

}  // namespace tavoli
