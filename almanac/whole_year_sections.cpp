#include "almanac/whole_year_sections.h"

#include "almanac/day_lookup.h"
#include "almanac/holidays.h"
#include "core/calendar_names.h"

namespace tavoli {
namespace {

inline constexpr int SectionLines = 25;

void Append(TextLines& lines, const TextLines& more) { lines.insert(lines.end(), more.begin(), more.end()); }

}  // namespace

TextLines WholeYearHeading(const YearAlmanac& a, WholeYearVariant variant) {
  const bool file = variant == WholeYearVariant::File;
  std::string gregorian = EraYearText(a.SelectedYear, 4, 4) + " 年";
  if (file) {
    gregorian += a.IsLeapYear ? "（閏年）共有 366 天." : "（平年）共有 365 天.";
  } else {
    gregorian += a.IsLeapYear ? " (閏年) 共有 366 天." : " (平年) 共有 365 天.";
  }
  std::string lunar = "農曆 " + LunarYearName(a.YearStem, a.YearBranch) + " 年";
  if (a.LunarYearDays < 361) {
    lunar += file ? "（平年）" : " (平年)";
  } else {
    lunar += " (" + LunarMonthName(a.LeapMonth + 100) + ")";
  }
  lunar += (file ? "共有 " : " 共有 ") + IntText(a.LunarYearDays) + " 天.";
  return {gregorian, lunar};
}

TextLines WholeYearTextFrom(const YearAlmanac& a, WholeYearVariant variant, const WholeYearSections& s) {
  TextLines lines = WholeYearHeading(a, variant);
  lines.push_back("");
  Append(lines, s.monthList);
  lines.push_back("");
  Append(lines, FirstLines(s.phaseTable, SectionLines));
  lines.push_back("");
  Append(lines, FirstLines(s.termTable, SectionLines));
  lines.push_back("");
  for (const TextLines& month : s.gregorianMonths) Append(lines, FirstLines(month, SectionLines));
  if (HasHolidayList(a.SelectedYear)) Append(lines, HolidayLinesThroughNewYearsEve(s.holidays));
  return lines;
}

}  // namespace tavoli
