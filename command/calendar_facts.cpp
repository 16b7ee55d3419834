// The facts of the command, read from the almanac of the compiled year.
#include "command/calendar_facts.h"

#include <algorithm>
#include <ctime>

#include "almanac/compile_year.h"
#include "almanac/conversion_outcome.h"
#include "almanac/day_lookup.h"
#include "almanac/ganzhi_day.h"
#include "almanac/gregorian_calendar.h"
#include "almanac/holidays.h"
#include "almanac/lunar_year.h"
#include "almanac/solar_to_lunar.h"
#include "almanac/text_file.h"
#include "almanac/text_format.h"
#include "almanac/year_summary.h"
#include "core/calendar_names.h"
#include "core/month_code.h"

namespace tavoli::command {
namespace {

// JD of 1970-01-01 0 h UT.
inline constexpr JD UnixEpochJD = 2440587.5L;
inline constexpr JD HongKongOffsetDays = 8.0L / 24.0L;

YearAlmanac Compiled(int year) {
  YearAlmanac a;
  a.SelectedYear = year;
  CompileYear(a);
  return a;
}

JD DayJD(const CalendarDate& d) { return DateToJD(d.year, d.month, d.day); }

// "閏五月", "十一月": the month's name without the blanks that keep its column.
std::string MonthName(int code) {
  std::string name = LunarMonthName(code);
  std::erase(name, ' ');
  return name;
}

// The record keeps a year's stem and branch with the sign of Y - 1984; the names wrap them.
CycleName Named(const Ganzhi& g) {
  const int stem = WrapStem(g.stem), branch = WrapBranch(g.branch);
  return {stem, branch, StemName(stem) + BranchName(branch)};
}

MinuteInstant MinuteOf(JD hkt) {
  const CalendarDateTime when = JDToDateTime(hkt);
  return {when.date, when.hour, when.minute};
}

// The shown Hong Kong minute, eight hours earlier.
MinuteInstant UtcOf(const MinuteInstant& hkt) {
  int minutes = hkt.hour * 60 + hkt.minute - 8 * 60;
  CalendarDate date = hkt.date;
  if (minutes < 0) {
    minutes += 24 * 60;
    date = JDToDate(DayJD(date) - 1);
  }
  return {date, minutes / 60, minutes % 60};
}

TermFacts TermOf(const YearAlmanac& a, int t) {
  const MinuteInstant hkt = MinuteOf(a.TermHKT[t]);
  return {t, TermName(t), hkt, UtcOf(hkt)};
}

LunarDateFacts LunarOfMonth(const YearAlmanac& a, int lunation, int day, const LunarYearOf& year) {
  const int code = a.MonthCode[lunation];
  return {a.SelectedYear + static_cast<int>(year.place),
          Named(year.name),
          MonthOfCode(code),
          IsLeapMonthCode(code),
          MonthName(code),
          day,
          LunarDayName(day)};
}

std::vector<HolidayFacts> HolidaysOf(const YearAlmanac& a) {
  std::vector<HolidayFacts> all;
  if (!HasHolidayList(a.SelectedYear)) return all;
  for (const HolidayDay& h : PublicHolidays(a)) all.push_back({h.name, true, JDToDate(h.day)});
  for (const HolidayDay& h : Festivals(a)) all.push_back({h.name, false, JDToDate(h.day)});
  return all;
}

DayFacts DayIn(const YearAlmanac& a, JD day, const std::vector<HolidayFacts>& holidays) {
  DayFacts f;
  f.date = JDToDate(day);
  f.weekday = WeekdayOf(day);
  f.weekdayName = WeekdayName(day);
  f.dayName = Named(GanzhiOfDay(day));
  if (const auto lunar = FindLunarMonthOf(a, day)) {
    f.lunar = LunarOfMonth(a, lunar->lunation, lunar->day, LunarYearOfDay(a, day));
  }
  if (const int t = TermOnDay(a, day, 1, 24); t != 0) f.term = TermOf(a, t);
  for (const HolidayFacts& h : holidays) {
    if (h.date == f.date) f.holidays.push_back(h);
  }
  return f;
}

}  // namespace

bool YearInRange(int year) { return year >= FirstYear && year <= LastYear; }

CalendarDate TodayInHongKong() {
  const JD now = UnixEpochJD + static_cast<JD>(std::time(nullptr)) / 86400.0L + HongKongOffsetDays;
  return JDToDate(DayStartJD(now));
}

bool DateExists(const CalendarDate& d) { return GregorianDateExists(d.year, d.month, d.day); }

DayFacts DayOf(const CalendarDate& date) {
  const YearAlmanac a = Compiled(date.year);
  return DayIn(a, DayJD(date), HolidaysOf(a));
}

std::optional<CalendarDate> DateOfLunarDay(int year, int month, bool leap, int day) {
  if (month < 1 || month > 12 || day < 1) return std::nullopt;
  const YearAlmanac a = Compiled(year);
  const int lunation = LunationOfMonthCode(a, leap ? LeapCodeOf(month) : month);
  if (lunation < 0 || a.MonthLength[lunation] < day) return std::nullopt;
  return JDToDate(a.NewMoonDay[lunation] + day - 1);
}

std::string LunarDateMissing() { return std::string(RefusalText(RefusalReason::LunarDateMissing)); }
std::string GregorianDateMissing() { return std::string(RefusalText(RefusalReason::GregorianDateMissing)); }

YearFacts YearOf(int year) {
  const YearAlmanac a = Compiled(year);
  YearFacts f;
  f.year = year;
  f.lunarYearName = Named({a.YearStem, a.YearBranch});
  f.lunarYearDays = a.LunarYearDays;
  f.leapMonth = a.LeapMonth;
  for (const int code : LunarYearMonthCodes(a)) {
    const int lunation = LunationOfMonthCode(a, code);
    if (lunation < 0) continue;
    f.months.push_back({MonthOfCode(code), IsLeapMonthCode(code), MonthName(code),
                        JDToDate(a.NewMoonDay[lunation]), a.MonthLength[lunation]});
  }
  for (int t = 1; t <= 24; ++t) f.terms.push_back(TermOf(a, t));
  std::vector<std::pair<JD, int>> phases;
  for (int i = 0; i <= a.LastLunation; ++i) {
    for (int kind = 0; kind < 4; ++kind) {
      if (JDToDate(a.PhaseHKT[kind][i]).year == year) phases.emplace_back(a.PhaseHKT[kind][i], kind);
    }
  }
  std::sort(phases.begin(), phases.end());
  for (const auto& [hkt, kind] : phases) {
    const MinuteInstant minute = MinuteOf(hkt);
    f.phases.push_back({kind, PhaseName(kind), minute, UtcOf(minute)});
  }
  f.holidays = HolidaysOf(a);
  f.notes = YearNotesReport(a);
  return f;
}

std::vector<DayFacts> MonthDays(int year, int month) {
  const YearAlmanac a = Compiled(year);
  const std::vector<HolidayFacts> holidays = HolidaysOf(a);
  std::vector<DayFacts> days;
  for (JD day = DateToJD(year, month, 1); JDToDate(day).month == month; day += 1) {
    days.push_back(DayIn(a, day, holidays));
  }
  return days;
}

bool CalendarFileHolds(int year) { return CalendarFileHoldsYear(year); }

std::string CalendarFileRangeRefusal() { return std::string(CalendarFileYearRangeText); }

std::string CalendarFile(int first, int last, const CalendarFeeds& feeds, std::time_t stamp) {
  return CalendarFileTextOfYears(first, last, feeds, stamp);
}

std::string WriteCalendarFile(const std::string& path, const std::string& text) {
  return WriteUtf8Text(path, text).Message();
}

}  // namespace tavoli::command
