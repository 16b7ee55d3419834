#include "command/fact_format.h"

#include <cstdio>
#include <cstdlib>

#include "almanac/lunar_year.h"  // MonthSizeName
#include "almanac/text_format.h"
#include "core/calendar_names.h"

namespace tavoli::command {
namespace {

inline constexpr int GridCellWidth = 6;
inline constexpr const char* PhaseKeys[] = {"new", "first-quarter", "full", "last-quarter"};

std::string Padded(long long n, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*lld", width, n);
  return text;
}

std::string IsoMinute(const MinuteInstant& instant) {
  return IsoDate(instant.date) + "T" + Padded(instant.hour, 2) + ":" + Padded(instant.minute, 2);
}

std::string CycleJson(const CycleName& c) {
  return JsonObject().Add("stem", JsonNumber(c.stem)).Add("branch", JsonNumber(c.branch)).Add("name", JsonString(c.name)).Text();
}

std::string LunarJson(const LunarDateFacts& l) {
  return JsonObject()
      .Add("year", JsonNumber(l.lunarYear))
      .Add("yearName", CycleJson(l.yearName))
      .Add("month", JsonNumber(l.month))
      .Add("leap", JsonBool(l.leap))
      .Add("monthName", JsonString(l.monthName))
      .Add("day", JsonNumber(l.day))
      .Add("dayName", JsonString(l.dayName))
      .Text();
}

std::string TermJson(const TermFacts& t) {
  return JsonObject()
      .Add("number", JsonNumber(t.number))
      .Add("name", JsonString(t.name))
      .Add("hkt", JsonString(IsoMinute(t.hkt)))
      .Add("utc", JsonString(IsoMinute(t.utc) + "Z"))
      .Text();
}

std::string PhaseJson(const PhaseFacts& p) {
  return JsonObject()
      .Add("kind", JsonString(PhaseKeys[p.kind]))
      .Add("name", JsonString(p.name))
      .Add("hkt", JsonString(IsoMinute(p.hkt)))
      .Add("utc", JsonString(IsoMinute(p.utc) + "Z"))
      .Text();
}

std::string HolidayJson(const HolidayFacts& h) {
  return JsonObject()
      .Add("name", JsonString(h.name))
      .Add("kind", JsonString(h.publicHoliday ? "public" : "festival"))
      .Add("date", JsonString(IsoDate(h.date)))
      .Text();
}

std::string HolidayKind(const HolidayFacts& h) { return h.publicHoliday ? "公眾假期" : "節日"; }

template <class T, class F>
std::string ArrayOf(const std::vector<T>& items, F json) {
  std::vector<std::string> values;
  for (const T& item : items) values.push_back(json(item));
  return JsonArray(values);
}

}  // namespace

std::string IsoDate(const CalendarDate& d) {
  const std::string year = Padded(std::llabs(d.year), 4);
  return (d.year < 0 ? "-" : "") + year + "-" + Padded(d.month, 2) + "-" + Padded(d.day, 2);
}

std::string MinuteText(const MinuteInstant& instant) {
  return IsoDate(instant.date) + " " + Padded(instant.hour, 2) + ":" + Padded(instant.minute, 2);
}

std::string LunarDateText(const DayFacts& day) {
  if (!day.lunar) return {};
  return day.lunar->yearName.name + "年 " + day.lunar->monthName + " " + day.lunar->dayName;
}

std::vector<std::string> DayLines(const DayFacts& day) {
  std::vector<std::string> lines;
  lines.push_back("公曆 " + IsoDate(day.date) + " " + day.weekdayName);
  if (day.lunar) lines.push_back("農曆 " + LunarDateText(day));
  lines.push_back("日干支 " + day.dayName.name);
  if (day.term) lines.push_back("節氣 " + day.term->name + " 香港時間 " + MinuteText(day.term->hkt));
  for (const HolidayFacts& h : day.holidays) lines.push_back(HolidayKind(h) + " " + h.name);
  return lines;
}

std::vector<std::string> YearLines(const YearFacts& y) {
  std::vector<std::string> lines;
  std::string heading = EraYearText(y.year) + " 年 農曆" + y.lunarYearName.name + "年 (" +
                        IntText(y.lunarYearDays) + " 天";
  for (const MonthFacts& m : y.months) {
    if (m.leap) heading += ", " + m.name;
  }
  lines.push_back(heading + ")");
  lines.push_back("");
  lines.push_back("農曆月份:");
  for (const MonthFacts& m : y.months) {
    lines.push_back("  " + PadLeftToWidth(m.name, 6) + MonthSizeName(m.days) + " 初一 " + IsoDate(m.start));
  }
  lines.push_back("");
  lines.push_back("二十四節氣 (香港時間):");
  for (const TermFacts& t : y.terms) lines.push_back("  " + t.name + " " + MinuteText(t.hkt));
  lines.push_back("");
  lines.push_back("月相 (香港時間):");
  for (const PhaseFacts& p : y.phases) lines.push_back("  " + PadToWidth(p.name, 4) + " " + MinuteText(p.hkt));
  if (!y.holidays.empty()) {
    lines.push_back("");
    lines.push_back("公眾假期及節日:");
    for (const HolidayFacts& h : y.holidays) {
      lines.push_back("  " + IsoDate(h.date) + " " + PadToWidth(HolidayKind(h), 8) + " " + h.name);
    }
  }
  lines.push_back("");
  lines.push_back("附註:");
  for (const std::string& note : y.notes) lines.push_back(note.empty() ? note : "  " + note);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<std::string> MonthLines(int year, int month, const std::vector<DayFacts>& days) {
  std::vector<std::string> lines;
  std::string title = EraYearText(year) + " 年 " + TrimLeadingBlanks(GregorianMonthName(month));
  // A month in which a lunar year begins names both years: "(農曆丙午年/丁未年)".
  std::string lunarYears;
  int lastYear = 0;
  for (const DayFacts& d : days) {
    if (!d.lunar || (!lunarYears.empty() && d.lunar->lunarYear == lastYear)) continue;
    lunarYears += (lunarYears.empty() ? "" : "/") + d.lunar->yearName.name + "年";
    lastYear = d.lunar->lunarYear;
  }
  if (!lunarYears.empty()) title += " (農曆" + lunarYears + ")";
  lines.push_back(title);
  std::string heading;
  for (const char* weekday : {"日", "一", "二", "三", "四", "五", "六"}) heading += PadLeftToWidth(weekday, GridCellWidth) + " ";
  while (heading.back() == ' ') heading.pop_back();
  lines.push_back(heading);
  size_t i = 0;
  while (i < days.size()) {
    std::string numbers, lunar, terms;
    bool anyTerm = false;
    const int first = i == 0 ? days[0].weekday : 0;
    for (int column = 0; column < first; ++column) {
      numbers += Blanks(GridCellWidth + 1);
      lunar += Blanks(GridCellWidth + 1);
      terms += Blanks(GridCellWidth + 1);
    }
    for (int column = first; column < 7 && i < days.size(); ++column, ++i) {
      const DayFacts& d = days[i];
      numbers += PadLeftToWidth(IntText(d.date.day), GridCellWidth) + " ";
      std::string lunarText;
      if (d.lunar) lunarText = d.lunar->day == 1 ? d.lunar->monthName : d.lunar->dayName;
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
    if (anyTerm) lines.push_back(trimmed(terms));
  }
  return lines;
}

std::string DayJson(const DayFacts& d) {
  std::vector<std::string> holidays;
  for (const HolidayFacts& h : d.holidays) holidays.push_back(HolidayJson(h));
  return JsonObject()
      .Add("date", JsonString(IsoDate(d.date)))
      .Add("weekday", JsonNumber(d.weekday))
      .Add("weekdayName", JsonString(d.weekdayName))
      .Add("dayName", CycleJson(d.dayName))
      .Add("lunar", d.lunar ? LunarJson(*d.lunar) : std::string(JsonNull))
      .Add("term", d.term ? TermJson(*d.term) : std::string(JsonNull))
      .Add("holidays", JsonArray(holidays))
      .Text();
}

std::string YearJson(const YearFacts& y) {
  auto month = [](const MonthFacts& m) {
    return JsonObject()
        .Add("month", JsonNumber(m.month))
        .Add("leap", JsonBool(m.leap))
        .Add("name", JsonString(m.name))
        .Add("start", JsonString(IsoDate(m.start)))
        .Add("days", JsonNumber(m.days))
        .Text();
  };
  std::vector<std::string> notes;
  for (const std::string& note : y.notes) notes.push_back(JsonString(note));
  return JsonObject()
      .Add("year", JsonNumber(y.year))
      .Add("lunarYear", JsonObject()
                            .Add("name", CycleJson(y.lunarYearName))
                            .Add("days", JsonNumber(y.lunarYearDays))
                            .Add("leapMonth", y.leapMonth ? JsonNumber(y.leapMonth) : std::string(JsonNull))
                            .Text())
      .Add("months", ArrayOf(y.months, month))
      .Add("terms", ArrayOf(y.terms, TermJson))
      .Add("phases", ArrayOf(y.phases, PhaseJson))
      .Add("holidays", ArrayOf(y.holidays, HolidayJson))
      .Add("notes", JsonArray(notes))
      .Text();
}

}  // namespace tavoli::command
