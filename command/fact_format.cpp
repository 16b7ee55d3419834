/*
 * Lays out the library's days, months and years as lines of text or as JSON. The functions share
 * no changing state: they take finished values and return strings, leaving the writing to the
 * caller. DayLines and DayJson join a day with its DayCycles, and MonthJson builds on DayJson.
 * MonthLines draws one month as a grid, and SideBySide sets such grids next to each other, relying
 * on the same cell width and on how a marked day is written. Padding counts display columns, as
 * the Chinese names take more bytes than columns.
 */
#include "command/fact_format.h"

#include <algorithm>

#include "command/text_columns.h"

namespace tavoli::command {
namespace {

// In display columns, not bytes. Each cell is followed by one blank, so the grid advances by 7
// columns a day.
inline constexpr int GridCellWidth = 6;
// Indexed by MoonPhase's kind, so the order must stay that of the kind's values.
inline constexpr const char* PhaseKeys[] = {"new", "first-quarter", "full", "last-quarter"};

// "05:00": the clock time of a Hong Kong minute, as the library writes it.
std::string ClockText(const HongKongTime& time) {
  // Keeps what follows the "T" between date and time in the library's text.
  const std::string text = ToString(time);
  return text.substr(text.rfind('T') + 1);
}

// A day the compiled months hold: the record reaches beyond every day of its Gregorian year.
bool HasLunarDate(const LunarDay& day) { return day.dayOfMonth != 0; }

std::string SexagenaryJson(const Sexagenary& c) {
  return JsonObject().Add("stem", JsonNumber(c.stem)).Add("branch", JsonNumber(c.branch)).Add("name", JsonString(c.name)).Text();
}

// For a day with a lunar date only; DayJson tests HasLunarDate first and writes null otherwise.
std::string LunarJson(const LunarDay& l) {
  return JsonObject()
      .Add("year", JsonNumber(l.lunarYearBegins))
      .Add("yearName", SexagenaryJson(l.lunarYear))
      .Add("month", JsonNumber(l.month))
      .Add("leap", JsonBool(l.leap))
      .Add("monthName", JsonString(l.monthName))
      .Add("day", JsonNumber(l.dayOfMonth))
      .Add("dayName", JsonString(l.dayOfMonthName))
      .Text();
}

// Both clock texts come from the same instant, one in Hong Kong time and one in UTC, so they
// cannot disagree.
std::string TermJson(const SolarTerm& t) {
  return JsonObject()
      .Add("number", JsonNumber(t.number))
      .Add("name", JsonString(t.name))
      .Add("hkt", JsonString(ToString(t.instant.hongKong)))
      .Add("utc", JsonString(ToString(UtcTimeOf(t.instant))))
      .Text();
}

std::string PhaseJson(const MoonPhase& p) {
  return JsonObject()
      .Add("kind", JsonString(PhaseKeys[p.kind]))
      .Add("name", JsonString(p.name))
      .Add("hkt", JsonString(ToString(p.instant.hongKong)))
      .Add("utc", JsonString(ToString(UtcTimeOf(p.instant))))
      .Text();
}

std::string HolidayJson(const Observance& h) {
  return JsonObject()
      .Add("name", JsonString(h.name))
      .Add("kind", JsonString(h.publicHoliday ? "public" : "festival"))
      .Add("date", JsonString(ToString(h.date)))
      .Text();
}

// The longer of the two names takes 8 columns, the width YearLines pads this column to.
std::string HolidayKind(const Observance& h) { return h.publicHoliday ? "公眾假期" : "節日"; }

// The months of the lunar year that begins in the Gregorian year.
std::vector<LunarMonth> MonthsOfLunarYear(const Year& y) {
  // A compiled year's months may belong to more than one lunar year; those of another one are left
  // out by the year they begin in.
  std::vector<LunarMonth> months;
  for (const LunarMonth& m : y.months()) {
    if (m.lunarYearBegins == y.gregorianYear()) months.push_back(m);
  }
  return months;
}

// The callable must return finished JSON text for an item, since the values are joined as they are
// and not quoted again.
template <class T, class F>
std::string ArrayOf(const std::vector<T>& items, F json) {
  std::vector<std::string> values;
  for (const T& item : items) values.push_back(json(item));
  return JsonArray(values);
}

}  // namespace

std::string MinuteText(const HongKongTime& time) { return ToString(time.date) + " " + ClockText(time); }

// Empty for a day without a lunar date, so a caller that adds a label has to test first, as
// DayLines does.
std::string LunarDateText(const LunarDay& day) {
  if (!HasLunarDate(day)) return {};
  return day.lunarYear.name + "年 " + day.monthName + " " + day.dayOfMonthName;
}

// Lines without content are left out and not printed empty, so a reader of this text must go by
// the label and not by the line number.
std::vector<std::string> DayLines(const LunarDay& day, const DayCycles& cycles) {
  std::vector<std::string> lines;
  lines.push_back("公曆 " + ToString(day.date) + " " + day.weekdayName);
  if (HasLunarDate(day)) lines.push_back("農曆 " + LunarDateText(day));
  if (!cycles.zodiac.empty()) lines.push_back("生肖 " + cycles.zodiac);
  lines.push_back("月干支 " + cycles.month.name);
  lines.push_back("日干支 " + day.dayName.name);
  if (cycles.hour) {
    // 子 runs from 23:00, 丑 from 01:00, ...
    const int start = (cycles.hour->branch * 2 + 23) % 24;
    // Branch 0 starts at 23 and ends at 25 % 24 = 1; branch 11 starts at 45 % 24 = 21 and ends at
    // 23. The date passed to ClockText is only a carrier, as its text is cut off.
    lines.push_back("時辰 " + cycles.hour->name + " (香港時間 " + ClockText({day.date, start, 0}) + " 至 " +
                    ClockText({day.date, (start + 2) % 24, 0}) + ")");
  }
  std::string hours = "十二時辰";
  for (const Sexagenary& h : cycles.hours) hours += " " + h.name;
  lines.push_back(hours);
  if (day.term) lines.push_back("節氣 " + day.term->name + " 香港時間 " + MinuteText(day.term->instant.hongKong));
  for (const Observance& h : day.observances) lines.push_back(HolidayKind(h) + " " + h.name);
  return lines;
}

std::vector<std::string> YearLines(const Year& y) {
  std::vector<std::string> lines;
  const LunarYearFacts& lunarYear = y.lunarYear();
  std::string heading = y.eraYearName() + " 年 農曆" + lunarYear.name.name + "年 (" +
                        std::to_string(lunarYear.days) + " 天";
  // The heading names the leap month, if the lunar year has one, after the count of days.
  for (const LunarMonth& m : MonthsOfLunarYear(y)) {
    if (m.leap) heading += ", " + m.name;
  }
  lines.push_back(heading + ")");
  lines.push_back("");
  lines.push_back("農曆月份:");
  const std::vector<LunarMonth>& months = y.months();
  const std::vector<std::string>& sizes = y.monthSizeNames();
  // Walks the unfiltered list by index because sizes runs parallel to it; the positions of
  // MonthsOfLunarYear would not match.
  for (std::size_t i = 0; i < months.size(); ++i) {
    const LunarMonth& m = months[i];
    if (m.lunarYearBegins != y.gregorianYear()) continue;
    lines.push_back("  " + PadLeftToWidth(m.name, 6) + sizes[i] + " 初一 " + ToString(m.firstDate));
  }
  lines.push_back("");
  lines.push_back("二十四節氣 (香港時間):");
  for (const SolarTerm& t : y.terms()) lines.push_back("  " + t.name + " " + MinuteText(t.instant.hongKong));
  lines.push_back("");
  lines.push_back("月相 (香港時間):");
  for (const MoonPhase& p : y.phasesOfYear()) {
    lines.push_back("  " + PadToWidth(p.name, 4) + " " + MinuteText(p.instant.hongKong));
  }
  // The blank line and the heading appear only if at least one of the two lists has an entry.
  if (!y.holidays().empty() || !y.festivals().empty()) {
    lines.push_back("");
    lines.push_back("公眾假期及節日:");
    // All public holidays come first and the festivals after them; the two lists are not merged by
    // date.
    for (const auto* list : {&y.holidays(), &y.festivals()}) {
      for (const Observance& h : *list) {
        lines.push_back("  " + ToString(h.date) + " " + PadToWidth(HolidayKind(h), 8) + " " + h.name);
      }
    }
  }
  lines.push_back("");
  lines.push_back("附註:");
  // An empty note stays empty, without the indent, so that it separates paragraphs and can be
  // dropped by the loop below when it is last.
  for (const std::string& note : y.notes().lines) lines.push_back(note.empty() ? note : "  " + note);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The days must be in order and start with the first of the month: the weekday of days[0] places
// the whole grid. An empty list gives the title and the weekday row alone.
std::vector<std::string> MonthLines(int year, int month, const std::vector<LunarDay>& days, const GridStyle& style) {
  std::vector<std::string> lines;
  std::string title = EraYearNameOf(year) + " 年 " + GregorianMonthNameOf(month);
  // A month in which a lunar year begins names both years: "(農曆丙午年/丁未年)".
  std::string lunarYears;
  int lastYear = 0;
  for (const LunarDay& d : days) {
    // Adds a name only when the lunar year changes. The test for an empty text lets the first day
    // through whatever its year, so the starting 0 of lastYear is never compared.
    if (!HasLunarDate(d) || (!lunarYears.empty() && d.lunarYearBegins == lastYear)) continue;
    lunarYears += (lunarYears.empty() ? "" : "/") + d.lunarYear.name + "年";
    lastYear = d.lunarYearBegins;
  }
  if (!lunarYears.empty()) title += " (農曆" + lunarYears + ")";
  lines.push_back(title);
  static constexpr const char* Weekdays[] = {"日", "一", "二", "三", "四", "五", "六"};
  std::string heading;
  for (int column = 0; column < 7; ++column) {
    // With Monday first the index moves on by one: column 0 takes 一, and column 6 takes 7 % 7 = 0,
    // which is 日.
    heading += PadLeftToWidth(Weekdays[(column + (style.mondayFirst ? 1 : 0)) % 7], GridCellWidth) + " ";
  }
  while (heading.back() == ' ') heading.pop_back();
  lines.push_back(heading);
  size_t i = 0;
  // Each pass builds one week; i moves on in the inner loop, once for each day placed.
  while (i < days.size()) {
    std::string numbers, lunar, terms;
    bool anyTerm = false;
    // Only the first week is indented. A month starting on Wednesday (3) begins in column 3, or
    // with Monday first in (3 + 6) % 7 = 2; Sunday then gives 6, the last column.
    const int first = i == 0 ? (static_cast<int>(days[0].weekday.c_encoding()) + (style.mondayFirst ? 6 : 0)) % 7 : 0;
    for (int column = 0; column < first; ++column) {
      numbers += Blanks(GridCellWidth + 1);
      lunar += Blanks(GridCellWidth + 1);
      terms += Blanks(GridCellWidth + 1);
    }
    for (int column = first; column < 7 && i < days.size(); ++column, ++i) {
      const LunarDay& d = days[i];
      const std::string number = std::to_string(d.date.day);
      // The number is padded here by its own size, which equals its columns since it is all ASCII
      // digits; the escapes are added after the padding is worked out.
      if (style.markedDay == d.date.day) {
        // Reverse video on the number alone; the escapes take no column.
        numbers += Blanks(GridCellWidth - static_cast<int>(number.size())) + "\x1b[7m" + number + "\x1b[27m ";
      } else {
        numbers += PadLeftToWidth(number, GridCellWidth) + " ";
      }
      std::string lunarText;
      // The first day of a lunar month shows the month's name in place of the day's, which marks
      // where the month begins.
      if (HasLunarDate(d)) lunarText = d.dayOfMonth == 1 ? d.monthName : d.dayOfMonthName;
      lunar += PadLeftToWidth(lunarText, GridCellWidth) + " ";
      terms += PadLeftToWidth(d.term ? d.term->name : "", GridCellWidth) + " ";
      anyTerm = anyTerm || d.term.has_value();
    }
    auto trimmed = [](std::string s) {
      while (!s.empty() && s.back() == ' ') s.pop_back();
      return s;
    };
    lines.push_back(trimmed(numbers));
    lines.push_back(trimmed(lunar));
    // The term row is normally dropped in a week without a term. With termRowEveryWeek each week
    // has three rows, so the weeks of months set side by side stay level.
    if (anyTerm || style.termRowEveryWeek) lines.push_back(trimmed(terms));
  }
  return lines;
}

namespace {

// Seven cells of 6 columns and the six blanks between them: 7 * 7 - 1 = 48. The last cell's blank
// is not counted, as MonthLines trims it.
constexpr int MonthWidth = 7 * (GridCellWidth + 1) - 1, MonthGap = 3;

}  // namespace

// Adding one gap to the width makes up for the last month having none after it: 99 columns give
// 102 / 51 = 2 months, 98 give 101 / 51 = 1. At least one is returned, even if it does not fit.
int MonthsAcross(int width) { return std::max(1, (width + MonthGap) / (MonthWidth + MonthGap)); }

std::vector<std::string> SideBySide(const std::vector<std::vector<std::string>>& months, int width) {
  constexpr int Gap = MonthGap;
  const size_t across = static_cast<size_t>(MonthsAcross(width));
  std::vector<std::string> lines;
  for (size_t row = 0; row < months.size(); row += across) {
    // A blank line goes between rows of months, not before the first or after the last.
    if (row > 0) lines.emplace_back();
    const size_t end = std::min(months.size(), row + across);
    size_t height = 0;
    // Months differ in their number of weeks, so the tallest one sets the height of the row.
    for (size_t m = row; m < end; ++m) height = std::max(height, months[m].size());
    for (size_t l = 0; l < height; ++l) {
      std::string line;
      for (size_t m = row; m < end; ++m) {
        // A month that has run out of lines gives an empty part, which is still padded so that the
        // months to its right keep their columns.
        const std::string part = l < months[m].size() ? months[m][l] : "";
        if (m + 1 == end) {
          line += part;
        } else {
          // A marked day's escapes take bytes but no columns.
          const int escapes = part.find("\x1b[7m") != std::string::npos ? 9 : 0;
          // The two escapes have 4 and 5 bytes, 9 together, added to the width so that the visible
          // text still fills 51 columns. This counts on at most one marked day in a line.
          line += PadToWidth(part, MonthWidth + Gap + escapes);
        }
      }
      while (!line.empty() && line.back() == ' ') line.pop_back();
      lines.push_back(line);
    }
  }
  return lines;
}

// The cycles must match the days one to one and in order, as CyclesOfDays returns them, because
// both are read with the same index.
std::string MonthJson(int year, int month, const std::vector<LunarDay>& days, const std::vector<DayCycles>& cycles) {
  std::vector<std::string> json;
  for (size_t i = 0; i < days.size(); ++i) json.push_back(DayJson(days[i], cycles[i]));
  return JsonObject().Add("year", JsonNumber(year)).Add("month", JsonNumber(month)).Add("days", JsonArray(json)).Text();
}

// The same keys are written for every day: a missing lunar date, term or hour becomes null, and no
// observances become an empty array.
std::string DayJson(const LunarDay& d, const DayCycles& cycles) {
  std::vector<std::string> holidays;
  for (const Observance& h : d.observances) holidays.push_back(HolidayJson(h));
  return JsonObject()
      .Add("date", JsonString(ToString(d.date)))
      .Add("weekday", JsonNumber(d.weekday.c_encoding()))
      .Add("weekdayName", JsonString(d.weekdayName))
      .Add("dayName", SexagenaryJson(d.dayName))
      .Add("lunar", HasLunarDate(d) ? LunarJson(d) : std::string(JsonNull))
      .Add("term", d.term ? TermJson(*d.term) : std::string(JsonNull))
      .Add("holidays", JsonArray(holidays))
      .Add("zodiac", JsonString(cycles.zodiac))
      .Add("monthCycle", SexagenaryJson(cycles.month))
      .Add("hours", ArrayOf(cycles.hours, SexagenaryJson))
      .Add("hour", cycles.hour ? SexagenaryJson(*cycles.hour) : std::string(JsonNull))
      .Text();
}

std::string YearJson(const Year& y) {
  auto month = [](const LunarMonth& m) {
    return JsonObject()
        .Add("month", JsonNumber(m.number))
        .Add("leap", JsonBool(m.leap))
        .Add("name", JsonString(m.name))
        .Add("start", JsonString(ToString(m.firstDate)))
        .Add("days", JsonNumber(m.length))
        .Text();
  };
  std::vector<std::string> notes;
  for (const std::string& note : y.notes().lines) notes.push_back(JsonString(note));
  std::vector<std::string> holidays;
  // Public holidays and festivals share one array, public ones first; the kind written by
  // HolidayJson tells them apart.
  for (const auto* list : {&y.holidays(), &y.festivals()}) {
    for (const Observance& h : *list) holidays.push_back(HolidayJson(h));
  }
  // A leapMonth of 0 means that the lunar year has no leap month, and it is written as null below,
  // not as 0.
  const LunarYearFacts& lunarYear = y.lunarYear();
  return JsonObject()
      .Add("year", JsonNumber(y.gregorianYear()))
      .Add("lunarYear", JsonObject()
                            .Add("name", SexagenaryJson(lunarYear.name))
                            .Add("days", JsonNumber(lunarYear.days))
                            .Add("leapMonth", lunarYear.leapMonth ? JsonNumber(lunarYear.leapMonth) : std::string(JsonNull))
                            .Text())
      .Add("months", ArrayOf(MonthsOfLunarYear(y), month))
      .Add("terms", ArrayOf(y.terms(), TermJson))
      .Add("phases", ArrayOf(y.phasesOfYear(), PhaseJson))
      .Add("holidays", JsonArray(holidays))
      .Add("notes", JsonArray(notes))
      .Text();
}

}  // namespace tavoli::command
