/*
 * Derives the short facts about a compiled year: its labels, month list, count of 立春, Fridays the
 * 13th, blue moons, Easter and 冬至. The finders return numbers or day values, and YearNotesReport
 * turns them into lines, writing 無 where a list is empty. Everything is read from the YearAlmanac
 * passed in, which stays unchanged.
 */
#include "almanac/year_summary.h"

#include "almanac/day_lookup.h"
#include "almanac/holidays.h"
#include "almanac/lunar_year.h"
#include "core/calendar_names.h"
#include "core/delta_t.h"
#include "core/moon_phase.h"

namespace tavoli::internal {
namespace {

std::string DayMonthPlain(JD day) {
  const CalendarDate date = JDToDate(day);
  return IntText(date.day) + "/" + IntText(date.month);
}

}  // namespace

YearLabelTexts YearLabels(const YearAlmanac& almanac) {
  YearLabelTexts t;
  t.gregorianYear = EraYearText(almanac.selectedYear) + " 年";
  t.lunarYear = "農曆" + SexagenaryName(almanac.yearStem, almanac.yearBranch) + "年";
  t.gregorianLeap = almanac.isLeapYear;
  t.gregorianYearKind = almanac.isLeapYear ? "（閏年）" : "（平年）";
  t.gregorianYearDays = almanac.isLeapYear ? "366 天." : "365 天.";
  // The lunar kind is independent of the Gregorian one: 1998 has 365 days as a common year, while
  // its lunar year is a leap year of 384.
  t.lunarLeap = IsLeapLunarYear(almanac);
  t.lunarYearKind = t.lunarLeap ? "（閏年）" : "（平年）";
  t.lunarYearDays = IntText(almanac.lunarYearDays) + " 天.";
  t.perihelion = DayMonthPlain(almanac.perihelionDay);
  t.aphelion = DayMonthPlain(almanac.aphelionDay);
  const HoursMinutesSeconds dt = YearDeltaT(almanac);
  t.tdMinusUt = IntText(dt.hour) + " 時 " + IntText(dt.minute) + " 分 " + IntText(static_cast<long long>(Trunc(dt.second))) +
           " 秒";
  return t;
}

// DeltaT is taken in days, hence the 24 to get hours; the value at 1 July stands for the whole
// year.
HoursMinutesSeconds YearDeltaT(const YearAlmanac& almanac) { return SplitHours(DeltaT(DateToJD(almanac.selectedYear, 7, 1)) * 24); }

TextLines MonthListReport(const YearAlmanac& almanac) {
  TextLines lines;
  // Starts with the month that contains 1 January, so the first date printed may belong to the
  // previous year, as 30/12/1997 does for 1998.
  for (int i = 0; i <= almanac.lastLunation; ++i) {
    const JD first = almanac.newMoonDay[i];
    lines.push_back(LunarMonthName(almanac.monthCode[i]) + MonthSizeName(almanac.monthLength[i]) + " 初一日:" +
                    DateText(JDToDate(first), 4) + " " + WeekdayName(first));
  }
  return lines;
}

// Counts the 立春 that fall inside the lunar year beginning in selectedYear: 0, 1 or 2. For 1998 the
// lunar year opens on 28 January, before 立春 on 4 February, and the next opens on 16 February 1999,
// after that year's 立春, so the count is 2.
int SpringCount(const YearAlmanac& almanac) {
  int count = 0;
  // Cut to the start of the day because newMoonDay holds day values. A 立春 at any hour of New
  // Year's Day then counts for the year that begins that day: <= takes it in here, and the strict
  // > below leaves it to the next year.
  const JD spring = DayStartJD(almanac.termHKT[3]);
  const JD nextSpring = DayStartJD(almanac.termHKT[27]);
  for (int i = 0; i <= 5 && i <= almanac.lastLunation; ++i) {
    if (almanac.monthCode[i] == 1 && almanac.newMoonDay[i] <= spring) {
      ++count;
      break;
    }
  }
  for (int i = 6; i <= almanac.lastLunation; ++i) {
    if (almanac.monthCode[i] == 1 && almanac.newMoonDay[i] > nextSpring) {
      ++count;
      break;
    }
  }
  return count;
}

std::vector<JD> FridaysThe13th(const YearAlmanac& almanac) {
  std::vector<JD> days;
  for (int m = 1; m <= 12; ++m) {
    const JD day = DateToJD(almanac.selectedYear, m, 13);
    if (WeekdayOf(day) == 5) days.push_back(day);
  }
  return days;
}

std::vector<JD> BlueMoonDays(const YearAlmanac& almanac) {
  std::vector<JD> days;
  const int y = almanac.selectedYear;
  const JD yearStart = DateToJD(y, 1, 1);
  int i = 0;
  while (i <= almanac.lastLunation && almanac.phaseHKT[FullMoon][i] < yearStart) ++i;
  // 0 matches no month, so the year's first full moon is never taken for a second one.
  int previousMonth = 0;
  for (; i <= almanac.lastLunation; ++i) {
    const CalendarDate date = JDToDateTime(almanac.phaseHKT[FullMoon][i]).date;
    // The second full moon of a month is the one listed: full moons on 2 and 31 July give 31 July.
    // The day value is rebuilt from the date to drop the time of day.
    if (date.year == y && date.month == previousMonth) days.push_back(DateToJD(date.year, date.month, date.day));
    previousMonth = date.month;
  }
  return days;
}

TextLines YearNotesReport(const YearAlmanac& almanac) {
  const int y = almanac.selectedYear;
  TextLines lines;
  const std::string name = SexagenaryName(almanac.yearStem, almanac.yearBranch);
  switch (SpringCount(almanac)) {
    case 0:
      lines.push_back(name + "年為盲年");
      break;
    case 1:
      lines.push_back(name + "年為平年");
      break;
    default:
      // leapMonth goes in without LeapCodeOf because the text already carries 閏, and the blanks
      // that pad the name are trimmed.
      lines.push_back(name + "年為雙春兼閏" + TrimLeadingBlanks(LunarMonthName(almanac.leapMonth)));
  }
  lines.push_back("");

  lines.push_back("黑色星期五：");
  const std::vector<JD> fridays = FridaysThe13th(almanac);
  // The 13ths of February, March and November 1998 give "13/ 2", "13/ 3" and "13/11".
  for (JD day : fridays) lines.push_back("13/" + RightAligned(JDToDate(day).month, 2));
  if (fridays.empty()) lines.push_back("無");
  lines.push_back("");

  lines.push_back("藍月亮：");
  const std::vector<JD> blueMoons = BlueMoonDays(almanac);
  for (JD day : blueMoons) lines.push_back(DayMonthText(JDToDate(day)) + " " + WeekdayName(day));
  if (blueMoons.empty()) lines.push_back("無");
  lines.push_back("");

  lines.push_back("復活節：" + DayMonthText(JDToDate(EasterJD(y))));
  // Index 24 is this year's 冬至; index 0 holds the previous one.
  const CalendarDate solstice = JDToDateTime(almanac.termHKT[24]).date;
  lines.push_back("冬至　：" + DayMonthText(solstice) + " " +
                  WeekdayName(DateToJD(solstice.year, solstice.month, solstice.day)));
  return lines;
}

}  // namespace tavoli::internal
