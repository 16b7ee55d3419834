/*
 * Joins the ready-made sections of a year into one text under two heading lines. Each section goes
 * through AppendSection, which can also record where it landed, so positions are taken while the
 * text grows and need no search afterwards. The tables and month calendars are first brought to a
 * fixed length by FirstLines.
 */
#include "almanac/whole_year_sections.h"

#include "almanac/holidays.h"

namespace tavoli {
namespace {

inline constexpr int SectionLines = 25;

void Append(TextLines& lines, const TextLines& more) { lines.insert(lines.end(), more.begin(), more.end()); }

// Appends a section and notes where its lines with text went.
void AppendSection(TextLines& lines, const TextLines& section, std::vector<WholeYearSpan>* spans) {
  const size_t first = lines.size();
  Append(lines, section);
  size_t count = section.size();
  while (count > 0 && section[count - 1].empty()) --count;
  if (spans && count > 0) spans->push_back({first, count});
}

}  // namespace

TextLines WholeYearHeading(const YearAlmanac& almanac, WholeYearVariant variant) {
  return {EraYearText(almanac.selectedYear, 4, 4) + " 年" + GregorianYearLengthText(almanac, variant), LunarYearHeading(almanac, variant)};
}

TextLines WholeYearTextFrom(const YearAlmanac& almanac, WholeYearVariant variant, const WholeYearSections& s,
                            std::vector<WholeYearSpan>* spans) {
  if (spans) spans->clear();
  TextLines lines = WholeYearHeading(almanac, variant);
  lines.push_back("");
  AppendSection(lines, s.monthList, spans);
  lines.push_back("");
  AppendSection(lines, FirstLines(s.phaseTable, SectionLines), spans);
  lines.push_back("");
  AppendSection(lines, FirstLines(s.termTable, SectionLines), spans);
  lines.push_back("");
  // No empty line is added between months: each takes exactly 25 lines, short ones being filled
  // up.
  for (const TextLines& month : s.gregorianMonths) AppendSection(lines, FirstLines(month, SectionLines), spans);
  if (HasHolidayList(almanac.selectedYear)) AppendSection(lines, HolidayLinesThroughNewYearsEve(s.holidays), spans);
  return lines;
}

}  // namespace tavoli
