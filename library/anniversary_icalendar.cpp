/*
 * Turns named lunar anniversaries into iCalendar text in two forms: one all-day event per
 * occurrence over a range of years, optionally after the almanac's own events, or one repeating
 * event per anniversary with a Chinese-calendar rule. Both forms drop duplicate entries first,
 * take their days from OccurrencesOf and build UIDs on the same stem, so a UID depends on the
 * entry and not on its place in the list. A refusal ends the call, and no partial text is given
 * back.
 */
#include "tavoli/anniversary_icalendar.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <set>
#include <tuple>
#include <vector>

#include "almanac/icalendar.h"
#include "almanac/text_format.h"
#include "library/day_values.h"
#include "library/utf8_text.h"
#include "library/year_data.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN
namespace {

using std::chrono::sys_days;

inline constexpr std::string_view Category = "農曆紀念日";

// The name as a calendar may show it on one line.
std::string ShownName(const std::string& name) { return WithoutControls(name); }

// FNV-1a: a name of any length in sixteen hex digits, the same in every run and on every machine.
std::string NameKey(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : name) {
    // Without the cast a signed char would sign-extend UTF-8 bytes above 0x7F, and the hash would
    // differ between platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  // Sixteen hex digits and the closing NUL.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// "08-15", "05L01": the anniversary's own date, for UIDs.
std::string DateKey(const Anniversary& a) {
  return ZeroPadded(a.month(), 2) + (a.leap() ? "L" : "-") + ZeroPadded(a.day(), 2);
}

std::string YearKey(int year) { return ZeroPadded(year, 4); }


std::string Summary(const NamedAnniversary& n) { return ShownName(n.name) + " (農曆" + n.anniversary.name() + ")"; }

// The entries with the same name and date as an earlier one left out: they would share UIDs.
std::vector<NamedAnniversary> Distinct(std::span<const NamedAnniversary> anniversaries) {
  // Keyed on the shown name because the UID hashes that form: names that differ only in what
  // ShownName changes would collide. The rule is not in the key, so of two entries that differ
  // only in their rule the first is kept.
  std::set<std::tuple<std::string, int, bool, int>> seen;
  std::vector<NamedAnniversary> kept;
  for (const NamedAnniversary& n : anniversaries) {
    const Anniversary& a = n.anniversary;
    if (seen.emplace(ShownName(n.name), a.month(), a.leap(), a.day()).second) kept.push_back(n);
  }
  return kept;
}

// The name enters the UID only as its hash, so no character of it needs escaping there.
std::string UidStem(const NamedAnniversary& n) {
  return "anniversary-" + DateKey(n.anniversary) + "-" + NameKey(ShownName(n.name));
}

bool HeldByFile(int year) { return ICalendarYear(year).ok(); }

}  // namespace

Result<std::string> AnniversaryICalendar(const Calendar& calendar, std::span<const NamedAnniversary> anniversaries,
                                         int firstYear, int lastYear, std::chrono::sys_seconds stamp,
                                         std::optional<ICalendarFeeds> feeds) {
  if (!HeldByFile(firstYear) || !HeldByFile(lastYear) || lastYear < firstYear) return Refusal::ICalendarYearOutOfRange;
  std::vector<CalendarEvent> events;
  if (feeds) {
    for (int y = firstYear; y <= lastYear; ++y) {
      const Result<Year> year = calendar.YearOf(y);
      if (!year) return year.refusal();
      const std::vector<CalendarEvent> of = YearCalendarEvents(DataOf(*year).almanac, *feeds);
      events.insert(events.end(), of.begin(), of.end());
    }
  }
  const std::vector<NamedAnniversary> kept = Distinct(anniversaries);
  std::vector<Anniversary> dates;
  for (const NamedAnniversary& n : kept) dates.push_back(n.anniversary);
  // One call for all the anniversaries walks the years once. The lists come back in the order of
  // `dates`, so (*found)[i] belongs to kept[i].
  const auto found = OccurrencesOf(calendar, dates, *DayOf({firstYear, 1, 1}), *DayOf({lastYear, 12, 31}));
  if (!found) return found.refusal();
  std::vector<CalendarEvent> dated;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    for (const AnniversaryOccurrence& o : (*found)[i]) {
      CalendarEvent e;
      // Keyed by the lunar year the date was looked for in, as one Gregorian year can hold two
      // occurrences. A 十二月三十 moved to the next day falls in the following lunar year but keeps its
      // own year here, so it cannot share a UID with that year's occurrence.
      e.uid = UidStem(kept[i]) + "-" + YearKey(o.lunarYear) + "@tavoli";
      e.allDay = true;
      e.day = DayNumberOf(o.day);
      e.summary = Summary(kept[i]);
      const std::string note = MoveNote(kept[i].anniversary, o);
      e.description = "農曆" + FallsOnName(o) + (note.empty() ? "" : "，" + note);
      e.category = std::string(Category);
      dated.push_back(std::move(e));
    }
  }
  // The events were gathered anniversary by anniversary; a stable sort puts them in day order and
  // leaves those of one day in the order of the entries.
  std::stable_sort(dated.begin(), dated.end(), [](const CalendarEvent& l, const CalendarEvent& r) { return l.day < r.day; });
  events.insert(events.end(), dated.begin(), dated.end());
  std::string name = feeds ? CalendarName(firstYear, lastYear) : "Tavoli 農曆紀念日 " + YearKey(firstYear);
  if (!feeds && lastYear != firstYear) name += "-" + YearKey(lastYear);
  return CalendarFileText(events, name, static_cast<std::time_t>(stamp.time_since_epoch().count()));
}

Result<std::string> AnniversaryRscaleICalendar(const Calendar& calendar, std::span<const NamedAnniversary> anniversaries,
                                               int firstYear, std::chrono::sys_seconds stamp) {
  if (!HeldByFile(firstYear)) return Refusal::ICalendarYearOutOfRange;
  const std::vector<NamedAnniversary> kept = Distinct(anniversaries);
  std::string text;
  const auto line = [&text](std::string_view l) { text += FoldedContentLine(l); };
  line("BEGIN:VCALENDAR");
  line("VERSION:2.0");
  line("PRODID:-//Tavoli//Tavoli Almanac//ZH");
  line("CALSCALE:GREGORIAN");
  line("METHOD:PUBLISH");
  line("X-WR-CALNAME:" + EscapedText("Tavoli 農曆紀念日"));
  for (const NamedAnniversary& n : kept) {
    const Anniversary& a = n.anniversary;
    // An anniversary kept in the ordinary month gets a rule without the L, though its UID still
    // shows the leap date.
    const bool inLeapMonth = a.leap() && !a.rule().ordinaryMonthAlways;
    // Such a date needs BACKWARD in a year without the leap month and FORWARD when that month has
    // 29 days, but a rule holds one SKIP. One such entry refuses the whole file.
    if (inLeapMonth && a.day() == 30 && a.rule().thirtiethToNextDay) return Refusal::RscaleRuleInexpressible;
    // The first occurrence on or after 1 January, within a year of it.
    const auto found = OccurrencesOf(calendar, a, *DayOf({firstYear, 1, 1}), *DayOf({firstYear + 1, 12, 31}));
    if (!found) return found.refusal();
    if (found->empty()) return Refusal::LunarDateMissing;
    const sys_days start = found->front().day;
    // SKIP applies to the day and to a leap month a year lacks alike: BACKWARD gives the 廿九 and
    // the ordinary month, FORWARD the next day; the leap month's date below 三十 never needs it.
    const bool forward = a.rule().thirtiethToNextDay && a.day() == 30;
    line("BEGIN:VEVENT");
    // No year in this UID, as one event stands for them all; the suffix keeps it apart from the
    // dated events' UIDs.
    line("UID:" + UidStem(n) + "-rscale@tavoli");
    line("DTSTAMP:" + StampValue(static_cast<std::time_t>(stamp.time_since_epoch().count())));
    line("DTSTART;VALUE=DATE:" + DateValue(DayNumberOf(start)));
    // DTEND is exclusive, so the next day makes an event of one day.
    line("DTEND;VALUE=DATE:" + DateValue(DayNumberOf(start) + 1));
    // Leap fifth month, day 1, gives BYMONTH=5L;BYMONTHDAY=1;SKIP=BACKWARD.
    line("RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=" + std::to_string(a.month()) + (inLeapMonth ? "L" : "") +
         ";BYMONTHDAY=" + std::to_string(a.day()) + ";SKIP=" + (forward ? "FORWARD" : "BACKWARD"));
    line("SUMMARY:" + EscapedText(Summary(n)));
    line("CATEGORIES:" + EscapedText(Category));
    line("TRANSP:TRANSPARENT");
    line("END:VEVENT");
  }
  line("END:VCALENDAR");
  return text;
}

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
