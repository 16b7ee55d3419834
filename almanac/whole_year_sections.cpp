#include "almanac/whole_year_sections.h"

#include "almanac/holidays.h"

namespace tavoli {
namespace {

inline constexpr int SectionLines = 25;

void Append(TextLines& lines, const TextLines& more) { lines.insert(lines.end(), more.begin(), more.end()); }

}  // namespace

TextLines WholeYearHeading(const YearAlmanac& almanac, WholeYearVariant variant) {
  return {EraYearText(almanac.selectedYear, 4, 4) + " 年" + GregorianYearLengthText(almanac, variant), LunarYearHeading(almanac, variant)};
}

TextLines WholeYearTextFrom(const YearAlmanac& almanac, WholeYearVariant variant, const WholeYearSections& s) {
  TextLines lines = WholeYearHeading(almanac, variant);
  lines.push_back("");
  Append(lines, s.monthList);
  lines.push_back("");
  Append(lines, FirstLines(s.phaseTable, SectionLines));
  lines.push_back("");
  Append(lines, FirstLines(s.termTable, SectionLines));
  lines.push_back("");
  for (const TextLines& month : s.gregorianMonths) Append(lines, FirstLines(month, SectionLines));
  if (HasHolidayList(almanac.selectedYear)) Append(lines, HolidayLinesThroughNewYearsEve(s.holidays));
  return lines;
}

}  // namespace tavoli
