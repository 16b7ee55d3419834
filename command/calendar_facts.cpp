// The facts of the command, read from the library's compiled years.
#include "command/calendar_facts.h"

#include <algorithm>
#include <chrono>
#include <ostream>

#include "system/file_writer.h"
#include "core/calendar_names.h"  // PhaseName
#include "tavoli/tavoli.h"

namespace tavoli::command {
namespace {

using namespace std::chrono;

sys_days DayOfDate(const CalendarDate& date) { return *::tavoli::DayOf(date); }

// The shown Hong Kong minute, eight hours earlier.
MinuteInstant UtcOf(const MinuteInstant& hkt) {
  int minutes = hkt.hour * 60 + hkt.minute - 8 * 60;
  CalendarDate date = hkt.date;
  if (minutes < 0) {
    minutes += 24 * 60;
    date = *CivilDateOf(DayOfDate(date) - days{1});
  }
  return {date, minutes / 60, minutes % 60};
}

TermFacts TermOf(const SolarTerm& term) {
  const MinuteInstant& hkt = term.instant.hongKong;
  return {term.number, term.name, hkt, UtcOf(hkt)};
}

HolidayFacts HolidayOf(const Observance& o) { return {o.name, o.publicHoliday, o.date}; }

DayFacts DayFrom(const LunarDay& d) {
  DayFacts f;
  f.date = d.date;
  f.weekday = static_cast<int>(d.weekday.c_encoding());
  f.weekdayName = d.weekdayName;
  f.dayName = d.dayName;
  f.lunar = LunarDateFacts{d.lunarYearBegins, d.lunarYear, d.month, d.leap,
                           d.monthName, d.dayOfMonth, d.dayOfMonthName};
  if (d.term) f.term = TermOf(*d.term);
  for (const Observance& o : d.observances) f.holidays.push_back(HolidayOf(o));
  return f;
}

Year Compiled(int year) { return *Year::Compile(year); }

}  // namespace

bool YearInRange(int year) { return year >= ::tavoli::FirstYear && year <= ::tavoli::LastYear; }

std::string YearRangeRefusal() { return std::string(TextOf(Refusal::YearOutOfRange)); }

CalendarDate TodayInHongKong() { return *CivilDateOf(floor<days>(system_clock::now() + hours{8})); }

bool DateExists(const CalendarDate& date) { return ::tavoli::DayOf(date).ok(); }

DayFacts DayFactsOf(const CalendarDate& date) { return DayFrom(*Compiled(date.year).ToLunar(DayOfDate(date))); }

std::optional<CalendarDate> DateOfLunarDay(int year, int month, bool leap, int day) {
  const Result<LunarDay> found = Compiled(year).DayOfLunarYear(month, leap, day);
  if (!found) return std::nullopt;
  return found->date;
}

std::string LunarDateMissing() { return std::string(TextOf(Refusal::LunarDateMissing)); }
std::string GregorianDateMissing() { return std::string(TextOf(Refusal::GregorianDateMissing)); }

YearFacts YearFactsOf(int gregorianYear) {
  const Year year = Compiled(gregorianYear);
  YearFacts f;
  f.year = gregorianYear;
  f.lunarYearName = year.lunarYear().name;
  f.lunarYearDays = year.lunarYear().days;
  f.leapMonth = year.lunarYear().leapMonth;
  for (const LunarMonth& m : year.months()) {
    if (m.lunarYearBegins == gregorianYear) f.months.push_back({m.number, m.leap, m.name, m.firstDate, m.length});
  }
  for (const SolarTerm& t : year.terms()) f.terms.push_back(TermOf(t));
  std::vector<std::pair<const Instant*, int>> phases;
  for (const LunationPhases& p : year.phases()) {
    int kind = 0;
    for (const Instant* instant : {&p.newMoon, &p.firstQuarter, &p.fullMoon, &p.lastQuarter}) {
      if (instant->hongKong.date.year == gregorianYear) phases.emplace_back(instant, kind);
      ++kind;
    }
  }
  std::sort(phases.begin(), phases.end(), [](const auto& l, const auto& r) { return l.first->ut < r.first->ut; });
  for (const auto& [instant, kind] : phases) {
    const MinuteInstant& hkt = instant->hongKong;
    f.phases.push_back({kind, PhaseName(kind), hkt, UtcOf(hkt)});
  }
  for (const Observance& o : year.holidays()) f.holidays.push_back(HolidayOf(o));
  for (const Observance& o : year.festivals()) f.holidays.push_back(HolidayOf(o));
  f.notes = year.notes().lines;
  return f;
}

std::vector<DayFacts> MonthDays(int year, int month) {
  const Result<std::vector<LunarDay>> monthDays = Compiled(year).DaysOfMonth(month);
  std::vector<DayFacts> days;
  for (const LunarDay& d : *monthDays) days.push_back(DayFrom(d));
  return days;
}

bool CalendarFileHolds(int year) { return year >= FirstICalendarYear && year <= LastICalendarYear; }

std::string CalendarFileRangeRefusal() { return std::string(TextOf(Refusal::ICalendarYearOutOfRange)); }

std::string WriteCalendarFile(int first, int last, const CalendarFeeds& feeds, std::time_t stamp,
                              const std::string& file, std::ostream& out) {
  const sys_seconds at{seconds{stamp}};
  if (file == "-") {
    WriteICalendarOfYears(first, last, feeds, at, [&out](std::string_view piece) {
      return static_cast<bool>(out.write(piece.data(), static_cast<std::streamsize>(piece.size())));
    });
    return {};
  }
  FileWriter writer(file);
  WriteICalendarOfYears(first, last, feeds, at, [&writer](std::string_view piece) { return writer.Write(piece); });
  return writer.Finish().Message();
}

}  // namespace tavoli::command
