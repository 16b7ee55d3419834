/*
 * Turns a compiled YearAlmanac into iCalendar text in two steps. The Add functions for lunar days,
 * terms, phases and holidays build CalendarEvent records, and AddEvents then writes these as
 * folded content lines between a head and a tail. Dates inside UIDs follow the almanac's civil
 * calendar, while DTSTART goes through a Julian Day Number to the proleptic Gregorian date, so the
 * two differ before 15 October 1582. WriteCalendarFileOfYears compiles and hands over one year at
 * a time; the single-year functions need an almanac that is already compiled.
 */
#include "almanac/icalendar.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "almanac/compile_year.h"
#include "almanac/day_lookup.h"
#include "almanac/holidays.h"
#include "almanac/lunar_year.h"
#include "almanac/solar_to_lunar.h"
#include "almanac/text_format.h"
#include "almanac/year_phases.h"
#include "core/calendar_names.h"
#include "core/day_count.h"
#include "core/hong_kong_time.h"
#include "core/month_code.h"
#include "core/utf8.h"

namespace tavoli::internal {
namespace {

// RFC 5545 3.1: a content line is at most 75 octets, the CR LF not counted.
inline constexpr size_t FoldWidth = 75;
// Ends the UID of every event, so a change here would make calendar programs take events imported
// earlier for different ones.
inline constexpr std::string_view UidDomain = "@tavoli";
inline constexpr std::string_view ProductId = "-//Tavoli//Tavoli Almanac//ZH";

long long DayNumber(JD day) { return DayNumberOf(SysDayOf(day)); }

// A date in iCalendar's basic form, "19980624".
std::string BasicDate(const CalendarDate& d) { return ZeroPadded(d.year, 4) + ZeroPadded(d.month, 2) + ZeroPadded(d.day, 2); }

// The civil date as the almanac counts it (Julian before 1582-10-15), for UIDs: "19980624".
std::string CivilDateKey(JD day) { return BasicDate(JDToDate(day)); }

// "09:05", as the events say the Hong Kong time.
std::string ClockText(int hour, int minute) { return ZeroPadded(hour, 2) + ":" + ZeroPadded(minute, 2); }

// The minute must lie in 0..1439, since nothing carries into the day: 192 gives 192 / 60 = 3 and
// 192 % 60 = 12, so "T031200Z".
std::string DateTimeValue(long long dayNumber, long long minute) {
  return DateValue(dayNumber) + "T" + ZeroPadded(minute / 60, 2) + ZeroPadded(minute % 60, 2) + "00Z";
}

// "戊寅年閏五月初一 壬寅日", or the year and the day's name alone outside the month list.
std::string LunarDateText(const YearAlmanac& almanac, JD day) {
  const std::optional<LunarMonthOfDay> lunar = FindLunarMonthOf(almanac, day);
  // This test has to come before lunation is used as an index into monthCode; a day that the list
  // does not hold gets its sexagenary day name only.
  if (!lunar) return SexagenaryDayName(day) + "日";
  return SexagenaryName(LunarYearOfDay(almanac, day).name) + "年" + PlainLunarMonthName(almanac.monthCode[lunar->lunation]) +
         LunarDayName(lunar->day) + " " + SexagenaryDayName(day) + "日";
}

// A timed event at the Hong Kong minute the almanac shows for the instant (cut, never rounded).
CalendarEvent InstantEvent(const YearAlmanac& almanac, JD hkt, std::string uid, const std::string& name,
                           std::string category) {
  const CalendarDateTime when = JDToDateTime(hkt);
  // The lunar date in the description belongs to the Hong Kong day, whereas e.day below is the UTC
  // day, which can be the one before. With an offset of eight hours, 07:30 on the 24th is stored
  // as the 23rd with utcMinute 23 * 60 + 30 = 1410.
  const JD day = DateToJD(when.date.year, when.date.month, when.date.day);
  const CalendarDateTime utc = UtcOfHongKongMinute(when);
  CalendarEvent e;
  e.uid = std::move(uid);
  e.allDay = false;
  e.day = DayNumber(DateToJD(utc.date.year, utc.date.month, utc.date.day));
  e.utcMinute = utc.hour * 60 + utc.minute;
  e.summary = name + " (香港時間 " + ClockText(when.hour, when.minute) + ")";
  e.description = "香港時間 " + IntText(when.date.year) + "年" + IntText(when.date.month) + "月" +
                  IntText(when.date.day) + "日 " + ClockText(when.hour, when.minute) + "，" +
                  LunarDateText(almanac, day);
  e.category = std::move(category);
  return e;
}

// Leaves utcMinute at 0, as AddEvents does not read it for an all-day event.
CalendarEvent DayEvent(std::string uid, JD day, std::string summary, std::string description, std::string category) {
  CalendarEvent e;
  e.uid = std::move(uid);
  e.allDay = true;
  e.day = DayNumber(day);
  e.summary = std::move(summary);
  e.description = std::move(description);
  e.category = std::move(category);
  return e;
}

void AddLunarDays(const YearAlmanac& almanac, bool monthStartsOnly, std::vector<CalendarEvent>& events) {
  const int y = almanac.selectedYear;
  // Counting in day values instead of dates needs no month lengths and steps from 4 to 15 October
  // 1582 without visiting the dates between.
  for (JD day = DateToJD(y, 1, 1); day <= DateToJD(y, 12, 31); day += 1) {
    const std::optional<LunarMonthOfDay> lunar = FindLunarMonthOf(almanac, day);
    if (!lunar || (monthStartsOnly && lunar->day != 1)) continue;
    const std::string dayName = LunarDayName(lunar->day);
    // The first day of a month carries the month's name in front, as in 閏五月初一, and the other days
    // have their day name alone.
    const std::string summary = lunar->day == 1 ? PlainLunarMonthName(almanac.monthCode[lunar->lunation]) + dayName : dayName;
    events.push_back(DayEvent(CivilDateKey(day) + "-lunar" + std::string(UidDomain), day, summary,
                              "農曆" + LunarDateText(almanac, day), "農曆"));
  }
}

void AddTerms(const YearAlmanac& almanac, std::vector<CalendarEvent>& events) {
  for (int t = 1; t <= 24; ++t) {
    // Built from the year and the term's number, not its date, so the UID stays the same even if
    // the computed instant moves to another day. The numbers run from 1, as termHKT is indexed
    // here.
    const std::string uid = IntText(almanac.selectedYear) + "-term-" + ZeroPadded(t, 2) + std::string(UidDomain);
    events.push_back(InstantEvent(almanac, almanac.termHKT[t], uid, TermName(t), "節氣"));
  }
}

void AddPhases(const YearAlmanac& almanac, std::vector<CalendarEvent>& events) {
  for (const PhaseOfYear& p : PhasesOfYear(almanac)) {
    // The same kind of phase comes back about every month, so the kind alone would not be unique
    // and the Hong Kong date is needed with it.
    const std::string uid = CivilDateKey(DayStartJD(p.hkt)) + "-phase-" + IntText(p.kind) + std::string(UidDomain);
    events.push_back(InstantEvent(almanac, p.hkt, uid, PhaseName(p.kind), "月相"));
  }
}

void AddHolidays(const YearAlmanac& almanac, std::vector<CalendarEvent>& events) {
  if (!HasHolidayList(almanac.selectedYear)) return;
  struct Kind {
    std::vector<HolidayDay> days;
    std::string key, category;
  };
  // Public holidays stand first, and the stable sort below keeps them ahead of festivals on the
  // same day.
  const Kind kinds[] = {{PublicHolidays(almanac), "holiday", "公眾假期"}, {Festivals(almanac), "festival", "節日"}};
  std::vector<CalendarEvent> found;
  for (const Kind& kind : kinds) {
    for (const HolidayDay& h : kind.days) {
      // Keeps to the civil year, as the lunar days do, so that the files of neighbouring years do
      // not share a day.
      if (JDToDate(h.day).year != almanac.selectedYear) continue;
      // Several holidays can share a day; the count keeps their UIDs apart and stable.
      const std::string prefix = CivilDateKey(h.day) + "-" + kind.key + "-";
      // The prefix includes the kind, so holidays and festivals are numbered apart. A second
      // public holiday on one day finds same == 1 and its UID ends in "-holiday-2@tavoli"; the
      // report order therefore decides the numbers.
      const auto same = std::count_if(found.begin(), found.end(),
                                      [&](const CalendarEvent& e) { return e.uid.starts_with(prefix); });
      found.push_back(DayEvent(prefix + IntText(same + 1) + std::string(UidDomain), h.day, h.name,
                               "香港" + kind.category + "，農曆" + LunarDateText(almanac, h.day), kind.category));
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const CalendarEvent& l, const CalendarEvent& r) { return l.day < r.day; });
  events.insert(events.end(), found.begin(), found.end());
}

void AddLine(std::string& text, std::string_view line) { text += FoldedContentLine(line); }

}  // namespace

std::string DateValue(long long dayNumber) { return BasicDate(ProlepticGregorianDate(dayNumber)); }

std::string StampValue(std::time_t stamp) {
  // gmtime_r fills this local struct where gmtime would use a shared one, so calls from several
  // threads do not disturb each other.
  std::tm utc{};
  gmtime_r(&stamp, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

bool CalendarFileHoldsYear(int year) { return ICalendarYear(year).ok(); }

CalendarDate ProlepticGregorianDate(long long dayNumber) { return ProlepticGregorianDateOf(SysDayOfNumber(dayNumber)); }

// Goes over the input once, so the backslashes it adds are not escaped again. Comparing single
// bytes is enough, because the bytes of a multibyte UTF-8 character are never ASCII; a full-width
// comma passes unchanged.
std::string EscapedText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case ';': out += "\\;"; break;
      case ',': out += "\\,"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out;
}

std::string FoldedContentLine(std::string_view line) {
  std::string out;
  size_t limit = FoldWidth;  // a continuation line's leading blank counts
  while (line.size() > limit) {
    // Example: "SUMMARY:" takes 8 bytes and 22 three-byte characters take 66, so the next
    // character starts at byte 74. Byte 75 is inside it, and the cut moves back to 74.
    size_t cut = limit;
    // Back to the start of the character that would be split: over at most three continuation
    // bytes, so that bytes which are no UTF-8 still move on.
    while (cut > limit - 3 && IsContinuationByte(static_cast<unsigned char>(line[cut]))) --cut;
    // Still inside a run of continuation bytes after three steps back means this is not UTF-8, so
    // the line is cut at the full width.
    if (IsContinuationByte(static_cast<unsigned char>(line[cut]))) cut = limit;
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    limit = FoldWidth - 1;
  }
  // What is left fits the limit, so a line of exactly 75 octets is not folded, and an empty one
  // gives just CR LF.
  out.append(line);
  out += "\r\n";
  return out;
}

std::vector<CalendarEvent> YearCalendarEvents(const YearAlmanac& almanac, const CalendarFeeds& feeds) {
  std::vector<CalendarEvent> events;
  if (feeds.lunarDays) AddLunarDays(almanac, feeds.monthStartsOnly, events);
  if (feeds.terms) AddTerms(almanac, events);
  if (feeds.phases) AddPhases(almanac, events);
  if (feeds.holidays) AddHolidays(almanac, events);
  return events;
}

std::string CalendarName(int firstYear, int lastYear) {
  std::string name = "Tavoli 農曆 " + IntText(firstYear);
  if (lastYear != firstYear) name += "-" + IntText(lastYear);
  return name;
}

namespace {

std::string CalendarHead(std::string_view name) {
  std::string text;
  AddLine(text, "BEGIN:VCALENDAR");
  AddLine(text, "VERSION:2.0");
  AddLine(text, "PRODID:" + std::string(ProductId));
  AddLine(text, "CALSCALE:GREGORIAN");
  // An extension outside RFC 5545 that many calendar programs show as the calendar's name.
  AddLine(text, "X-WR-CALNAME:" + EscapedText(name));
  return text;
}

// Here dtstamp is the whole content line, property name included, which the callers build once for
// all events.
void AddEvents(std::string& text, const std::vector<CalendarEvent>& events, std::string_view dtstamp) {
  for (const CalendarEvent& e : events) {
    AddLine(text, "BEGIN:VEVENT");
    AddLine(text, "UID:" + e.uid);
    AddLine(text, dtstamp);
    if (e.allDay) {
      AddLine(text, "DTSTART;VALUE=DATE:" + DateValue(e.day));
      // DTEND is exclusive, so a one-day event ends on the following date. Adding 1 to the day
      // number also carries over months and years: 19981231 ends at 19990101.
      AddLine(text, "DTEND;VALUE=DATE:" + DateValue(e.day + 1));
    } else {
      AddLine(text, "DTSTART:" + DateTimeValue(e.day, e.utcMinute));
      // An instant as one minute: with no end, readers take an hour (or the whole day).
      AddLine(text, "DURATION:PT1M");
    }
    AddLine(text, "SUMMARY:" + EscapedText(e.summary));
    if (!e.description.empty()) AddLine(text, "DESCRIPTION:" + EscapedText(e.description));
    AddLine(text, "CATEGORIES:" + EscapedText(e.category));
    // Keeps the event from marking its time as busy.
    AddLine(text, "TRANSP:TRANSPARENT");
    AddLine(text, "END:VEVENT");
  }
}

std::string CalendarTail() { return FoldedContentLine("END:VCALENDAR"); }

}  // namespace

std::string CalendarFileText(const std::vector<CalendarEvent>& events, std::string_view name, std::time_t stamp) {
  std::string text = CalendarHead(name);
  AddEvents(text, events, "DTSTAMP:" + StampValue(stamp));
  return text + CalendarTail();
}

bool WriteCalendarFileOfYears(int first, int last, const CalendarFeeds& feeds, std::time_t stamp,
                              const std::function<bool(std::string_view)>& sink) {
  // Each piece ends with a complete content line, so a sink can write the pieces one after another
  // as they come.
  if (!sink(CalendarHead(CalendarName(first, last)))) return false;
  const std::string dtstamp = "DTSTAMP:" + StampValue(stamp);
  for (int year = first; year <= last; ++year) {
    // A new record for each year, so that nothing compiled for the year before remains in it.
    YearAlmanac almanac;
    almanac.selectedYear = year;
    CompileYear(almanac);
    std::string text;
    AddEvents(text, YearCalendarEvents(almanac, feeds), dtstamp);
    if (!sink(text)) return false;
  }
  return sink(CalendarTail());
}

std::string YearCalendarFileText(const YearAlmanac& almanac, const CalendarFeeds& feeds, std::time_t stamp) {
  return CalendarFileText(YearCalendarEvents(almanac, feeds), CalendarName(almanac.selectedYear, almanac.selectedYear), stamp);
}

std::string CalendarFileTextOfYears(int first, int last, const CalendarFeeds& feeds, std::time_t stamp) {
  std::string text;
  // This sink never refuses a piece, so the result of the call needs no check.
  WriteCalendarFileOfYears(first, last, feeds, stamp, [&text](std::string_view piece) {
    text += piece;
    return true;
  });
  return text;
}

}  // namespace tavoli::internal
