/*
 * Flattens the month grids into report lines under a title set between two empty lines, dropping
 * the piece kinds. Cell layout stays with the grid functions.
 */
#include "almanac/month_reports.h"

#include "almanac/day_lookup.h"
#include "almanac/month_grid.h"
#include "core/calendar_names.h"

namespace tavoli {
namespace {

void AppendGrid(TextLines& lines, const MonthGrid& grid) {
  for (const GridLine& line : grid) lines.push_back(line.Text());
}

}  // namespace

TextLines GregorianMonthReport(const YearAlmanac& a, int month, bool showGanzhiDays) {
  TextLines lines = {"", GregorianMonthTitle(a, month), ""};
  AppendGrid(lines, GregorianMonthGrid(a, month, showGanzhiDays));
  return lines;
}

TextLines LunarMonthReport(const YearAlmanac& a, int code, bool showGanzhiDays) {
  // LunarMonthGrid still returns its heading for a missing month, so the check has to come first
  // to give no lines at all.
  if (LunationOfMonthCode(a, code) < 0) return {};
  const int year = a.SelectedYear;
  // The lunar year touches two Gregorian years, so for 1998 the title names both 1998 and 1999.
  TextLines lines = {"", Blanks(24) + GanzhiName(a.YearStem, a.YearBranch) + "年 (" + EraYearText(year, 4, 4) + " 年至" +
                             EraYearText(year + 1, 4, 4) + " 年) " + LunarMonthName(code),
                     ""};
  AppendGrid(lines, LunarMonthGrid(a, code, showGanzhiDays));
  return lines;
}

}  // namespace tavoli
