#include "almanac/term_phase_tables.h"

#include <optional>

#include "almanac/day_lookup.h"
#include "almanac/gregorian_calendar.h"
#include "almanac/lunar_year.h"
#include "almanac/solar_to_lunar.h"
#include "core/calendar_names.h"

namespace tavoli {
namespace {

std::string TitleYear(const YearAlmanac& a) {
  return EraYearText(a.SelectedYear) + " 年 (" + LunarYearName(a.YearStem, a.YearBranch) + "年)";
}

std::string TermSeparator() { return "+" + Repeat("-", 38) + "+" + Repeat("-", 38) + "+"; }

std::string PhaseSeparator() { return "+--------+" + Repeat("-------------------+", 4); }

}  // namespace

std::string TermCell(const YearAlmanac& a, int t) {
  const JD instant = a.TermHKT[t];
  const JD d = DayStartJD(instant);
  const CalendarDateTime when = JDToDateTime(instant);
  const std::string start = TermName(t) + ":" + DayMonthText(when.date) + " " + TimeText(when) + " " +
                            LastCharacter(WeekdayName(d)) + " " + LunarYearName(LunarYearOfDay(a, d).name) + "年";
  // In some Julian years 小寒 falls in the last days of December, before the first new moon the
  // record holds; its lunar month and day are not known, and blanks keep the column.
  const std::optional<LunarMonthOfDay> lunar = FindLunarMonthOf(a, d);
  if (!lunar) return start + Blanks(12);
  return start + LunarMonthName(a.MonthCode[lunar->lunation]) + LunarDayName(lunar->day);
}

TextLines TermTableReport(const YearAlmanac& a) {
  TextLines lines;
  lines.push_back("");
  lines.push_back(Blanks(29) + TitleYear(a));
  lines.push_back("");
  lines.push_back(TermSeparator());
  lines.push_back("|" + Blanks(17) + "節氣" + Blanks(17) + "|" + Blanks(17) + "中氣" + Blanks(17) + "|");
  lines.push_back(TermSeparator());
  for (int k = 1; k <= 14; ++k) lines.push_back("|" + TermCell(a, 2 * k - 1) + "|" + TermCell(a, 2 * k) + "|");
  lines.push_back(TermSeparator());
  return lines;
}

std::string DateCell(const YearAlmanac& a, JD instant, int lunation) {
  const CalendarDateTime when = JDToDateTime(instant);
  const CalendarDate& date = when.date;
  const JD day = DateToJD(date.year, date.month, date.day);
  return DateText(date.day, date.month, SignedTwoDigitYear(date.year), 2) + " " + TimeText(when) + " " +
         LunarDayName(LunarDayOf(a, day, lunation));
}

TextLines PhaseTableReport(const YearAlmanac& a) {
  TextLines lines;
  lines.push_back("");
  lines.push_back(Blanks(30) + TitleYear(a));
  lines.push_back("");
  lines.push_back(PhaseSeparator());
  lines.push_back("|農曆月份|" + Blanks(8) + "朔" + Blanks(9) + "|" + Blanks(7) + "上弦" + Blanks(8) + "|" + Blanks(8) +
                  "望" + Blanks(9) + "|" + Blanks(7) + "下弦" + Blanks(8) + "|");
  lines.push_back(PhaseSeparator());
  for (int i = 0; i <= a.LastLunation; ++i) {
    std::string row = "|" + LunarMonthName(a.MonthCode[i]) + "|";
    for (int p = 0; p < 4; ++p) row += DateCell(a, a.PhaseHKT[p][i], i) + "|";
    lines.push_back(row);
  }
  lines.push_back(PhaseSeparator());
  return lines;
}

}  // namespace tavoli
