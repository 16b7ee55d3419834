#include "almanac/month_reports.h"

#include <functional>

#include "almanac/day_lookup.h"
#include "core/calendar_names.h"

namespace tavoli {
namespace {

inline constexpr int CellWidth = 10;

std::string SeparatorLine(int cells) { return Repeat("+----------", cells) + "+"; }

std::string WeekdayHeaderLine() {
  std::string line;
  // Any Sunday: 2000-01-02.
  const JD sunday = DateToJD(2000, 1, 2);
  for (int w = 0; w < 7; ++w) line += "|  " + WeekdayName(sunday + w) + "  ";
  return line + "|";
}

int Weekday(JD s) { return WeekdayOf(s); }

// The grid's frame and week rows for count days from first; cells of a day come from the two
// cell functions (each 10 bytes wide), given the day's index in the month.
void AppendWeekRows(TextLines& lines, JD first, int count, const std::function<std::string(int)>& upperCell,
                    const std::function<std::string(int)>& lowerCell) {
  lines.push_back("");
  lines.push_back(SeparatorLine(7));
  lines.push_back(WeekdayHeaderLine());
  lines.push_back(SeparatorLine(7));
  int start = 0;
  while (start < count) {
    int end = start;  // last index of the row
    while (end + 1 < count && Weekday(first + end + 1) != 0) ++end;
    const std::string lead = Repeat("|" + Blanks(CellWidth), Weekday(first + start)) + "|";
    std::string upper = lead;
    std::string lower = lead;
    for (int i = start; i <= end; ++i) {
      upper += upperCell(i) + "|";
      lower += lowerCell(i) + "|";
    }
    lines.push_back(upper);
    lines.push_back(lower);
    const int next = Weekday(first + end + 1);
    lines.push_back(SeparatorLine((next + 6) % 7 + 1));
    start = end + 1;
  }
}

// The year forms of the lunar title: " " + year, or "前 " + (1 - year), in four columns.
std::string LunarTitleYear(int year) {
  return year > 0 ? " " + RightAligned(year, 4) : "前 " + RightAligned(1LL - year, 4);
}

}  // namespace

TextLines GregorianMonthReport(const YearAlmanac& a, int month, bool showGanzhiDays) {
  const int year = a.SelectedYear;
  TextLines lines;
  lines.push_back("");
  lines.push_back(Blanks(30) + EraYearText(year) + " 年 " + GregorianMonthName(month));
  const JD first = DateToJD(year, month, 1);
  const int count = static_cast<int>(Round(DateToJD(year, month + 1, 1) - first));
  // The day numbers; October 1582 goes from the 4th to the 15th.
  std::vector<int> dayNumber(static_cast<size_t>(count));
  for (int i = 0, n = 1; i < count; ++i, ++n) {
    if (year == 1582 && month == 10 && n == 5) n = 15;
    dayNumber[i] = n;
  }
  AppendWeekRows(
      lines, first, count,
      [&](int i) {
        return (showGanzhiDays ? SexagenaryDayName(first + i) : Blanks(4)) + RightAligned(dayNumber[i], 6);
      },
      [&](int i) {
        const JD s = first + i;
        if (int t = TermOnDay(a, s, 1, 24)) return Blanks(6) + TermName(t);
        const int lunation = LunationOfDay(a, s);
        const int lunarDay = LunarDayOf(a, s, lunation);
        if (lunarDay == 1) return Blanks(2) + LunarMonthName(a.MonthCode[lunation]);
        return Blanks(6) + LunarDayName(lunarDay);
      });
  return lines;
}

int LunationOfMonthCode(const YearAlmanac& a, int code) {
  int lunation = LunationWithCode(a, code, 1);
  if (lunation >= 0 && lunation < 5 && code >= 10 && code <= 12) lunation = LunationWithCode(a, code, lunation + 1);
  return lunation;
}

TextLines LunarMonthReport(const YearAlmanac& a, int code, bool showGanzhiDays) {
  const int lunation = LunationOfMonthCode(a, code);
  if (lunation < 0) return {};
  const int year = a.SelectedYear;
  TextLines lines;
  lines.push_back("");
  lines.push_back(Blanks(24) + LunarYearName(a.YearStem, a.YearBranch) + "年 (公元" + LunarTitleYear(year) +
                  " 年至公元" + LunarTitleYear(year + 1) + " 年) " + LunarMonthName(code));
  const JD first = a.NewMoonDay[lunation];
  AppendWeekRows(
      lines, first, a.MonthLength[lunation],
      [&](int i) {
        const JD s = first + i;
        std::string cell = showGanzhiDays ? SexagenaryDayName(s) + Blanks(2) : Blanks(6);
        if (int t = TermOnDay(a, s, 1, 28)) return cell + TermName(t);
        return cell + LunarDayName(i + 1);
      },
      [&](int i) {
        const CalendarDate date = JDToDate(first + i);
        const int shortYear = date.year > 0 ? date.year % 100 : (1 - date.year) % 100;
        return Blanks(2) + DateText(date.day, date.month, shortYear, 2);
      });
  return lines;
}

std::vector<int> LunarYearMonthCodes(const YearAlmanac& a) {
  std::vector<int> codes;
  for (int m = 1; m <= 12; ++m) {
    codes.push_back(m);
    if (m == a.LeapMonth) codes.push_back(m + 100);
  }
  return codes;
}

}  // namespace tavoli
