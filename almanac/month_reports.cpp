/*
 * Flattens the month grids into report lines under a blank line, a title and another blank line;
 * the pieces' kinds and leap flags are lost in the joining.
 */
#include "almanac/month_reports.h"

#include "almanac/day_lookup.h"
#include "almanac/month_grid.h"
#include "core/calendar_names.h"

namespace tavoli::internal {
namespace {

void AppendGrid(TextLines& lines, const MonthGrid& grid) {
  for (const GridLine& line : grid) lines.push_back(line.Text());
}

}  // namespace

TextLines GregorianMonthReport(const YearAlmanac& almanac, int month, bool showSexagenaryDays) {
  TextLines lines = {"", GregorianMonthTitle(almanac, month), ""};
  AppendGrid(lines, GregorianMonthGrid(almanac, month, showSexagenaryDays));
  return lines;
}

TextLines LunarMonthReport(const YearAlmanac& almanac, int code, bool showSexagenaryDays) {
  // Tested here because LunarMonthGrid still returns its heading for a month the year lacks, and
  // the report would then be a title over an empty frame.
  if (LunationOfMonthCode(almanac, code) < 0) return {};
  const int year = almanac.selectedYear;
  // The title names two Gregorian years, since the lunar year begins in one and ends in the next.
  TextLines lines = {"", Blanks(24) + SexagenaryName(almanac.yearStem, almanac.yearBranch) + "年 (" + EraYearText(year, 4, 4) + " 年至" +
                             EraYearText(year + 1, 4, 4) + " 年) " + LunarMonthName(code),
                     ""};
  AppendGrid(lines, LunarMonthGrid(almanac, code, showSexagenaryDays));
  return lines;
}

}  // namespace tavoli::internal
