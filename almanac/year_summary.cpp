#include "almanac/year_summary.h"

#include "almanac/day_lookup.h"
#include "almanac/holidays.h"
#include "almanac/lunar_year.h"
#include "core/calendar_names.h"
#include "core/delta_t.h"
#include "core/moon_phase.h"

namespace tavoli {
namespace {

std::string DayMonthPlain(JD day) {
  const CalendarDate date = JDToDate(day);
  return IntText(date.day) + "/" + IntText(date.month);
}

}  // namespace

YearLabelTexts YearLabels(const YearAlmanac& a) {
  YearLabelTexts t;
  t.gregorianYear = EraYearText(a.SelectedYear) + " 年";
  t.lunarYear = "農曆" + GanzhiName(a.YearStem, a.YearBranch) + "年";
  t.gregorianLeap = a.IsLeapYear;
  t.gregorianYearKind = a.IsLeapYear ? "（閏年）" : "（平年）";
  t.gregorianYearDays = a.IsLeapYear ? "366 天." : "365 天.";
  t.lunarLeap = IsLeapLunarYear(a);
  t.lunarYearKind = t.lunarLeap ? "（閏年）" : "（平年）";
  t.lunarYearDays = IntText(a.LunarYearDays) + " 天.";
  t.perihelion = DayMonthPlain(a.PerihelionDay);
  t.aphelion = DayMonthPlain(a.AphelionDay);
  const HoursMinutesSeconds dt = YearDeltaT(a);
  t.tdMinusUt = IntText(dt.hour) + " 時 " + IntText(dt.minute) + " 分 " + IntText(static_cast<long long>(Trunc(dt.second))) +
           " 秒";
  return t;
}

HoursMinutesSeconds YearDeltaT(const YearAlmanac& a) { return SplitHours(DeltaT(DateToJD(a.SelectedYear, 7, 1)) * 24); }

TextLines MonthListReport(const YearAlmanac& a) {
  TextLines lines;
  for (int i = 0; i <= a.LastLunation; ++i) {
    const JD first = a.NewMoonDay[i];
    lines.push_back(LunarMonthName(a.MonthCode[i]) + MonthSizeName(a.MonthLength[i]) + " 初一日:" +
                    DateText(JDToDate(first), 4) + " " + WeekdayName(first));
  }
  return lines;
}

int SpringCount(const YearAlmanac& a) {
  int count = 0;
  const JD spring = DayStartJD(a.TermHKT[3]);
  const JD nextSpring = DayStartJD(a.TermHKT[27]);
  for (int i = 0; i <= 5 && i <= a.LastLunation; ++i) {
    if (a.MonthCode[i] == 1 && a.NewMoonDay[i] <= spring) {
      ++count;
      break;
    }
  }
  for (int i = 6; i <= a.LastLunation; ++i) {
    if (a.MonthCode[i] == 1 && a.NewMoonDay[i] > nextSpring) {
      ++count;
      break;
    }
  }
  return count;
}

std::vector<JD> FridaysThe13th(const YearAlmanac& a) {
  std::vector<JD> days;
  for (int m = 1; m <= 12; ++m) {
    const JD day = DateToJD(a.SelectedYear, m, 13);
    if (WeekdayOf(day) == 5) days.push_back(day);
  }
  return days;
}

std::vector<JD> BlueMoonDays(const YearAlmanac& a) {
  std::vector<JD> days;
  const int y = a.SelectedYear;
  const JD yearStart = DateToJD(y, 1, 1);
  int i = 0;
  while (i <= a.LastLunation && a.PhaseHKT[FullMoon][i] < yearStart) ++i;
  int previousMonth = 0;
  for (; i <= a.LastLunation; ++i) {
    const CalendarDate date = JDToDateTime(a.PhaseHKT[FullMoon][i]).date;
    if (date.year == y && date.month == previousMonth) days.push_back(DateToJD(date.year, date.month, date.day));
    previousMonth = date.month;
  }
  return days;
}

TextLines YearNotesReport(const YearAlmanac& a) {
  const int y = a.SelectedYear;
  TextLines lines;
  const std::string name = GanzhiName(a.YearStem, a.YearBranch);
  switch (SpringCount(a)) {
    case 0:
      lines.push_back(name + "年為盲年");
      break;
    case 1:
      lines.push_back(name + "年為平年");
      break;
    default:
      lines.push_back(name + "年為雙春兼閏" + TrimLeadingBlanks(LunarMonthName(a.LeapMonth)));
  }
  lines.push_back("");

  lines.push_back("黑色星期五：");
  const std::vector<JD> fridays = FridaysThe13th(a);
  for (JD day : fridays) lines.push_back("13/" + RightAligned(JDToDate(day).month, 2));
  if (fridays.empty()) lines.push_back("無");
  lines.push_back("");

  lines.push_back("藍月亮：");
  const std::vector<JD> blueMoons = BlueMoonDays(a);
  for (JD day : blueMoons) lines.push_back(DayMonthText(JDToDate(day)) + " " + WeekdayName(day));
  if (blueMoons.empty()) lines.push_back("無");
  lines.push_back("");

  lines.push_back("復活節：" + DayMonthText(JDToDate(EasterJD(y))));
  const CalendarDate solstice = JDToDateTime(a.TermHKT[24]).date;
  lines.push_back("冬至　：" + DayMonthText(solstice) + " " +
                  WeekdayName(DateToJD(solstice.year, solstice.month, solstice.day)));
  return lines;
}

}  // namespace tavoli
