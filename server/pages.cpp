/*
 * Builds the server's HTML pages as strings from days, years and anniversaries the caller has
 * already worked out. Each public function puts together a body from smaller pieces such as the
 * month grid, the navigation and the subscription links, and hands it to Page, which wraps it in
 * the document and its style sheet. Page takes the body as finished markup, so names and other
 * text are escaped where they are appended, once. Nothing is stored between requests: the
 * anniversary form carries its whole list in the address.
 */
#include "server/pages.h"

#include <chrono>
#include <cstdio>

#include "command/fact_format.h"
#include "desktop/pure/role_colours.h"
#include "server/html_text.h"
#include "tavoli/dates.h"

namespace tavoli::server {
namespace {


std::string Hex(RgbColour c) {
  // Eight bytes hold the '#', six digits and the closing null, which is enough while each
  // component stays within 0 to 255.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
  return text;
}

// Layout rules come first and refer to colours by CSS variables such as --term. The variables are
// defined at the end, once for the screen and once for print, so a role's colour changes in one
// place for each medium.
std::string StyleSheet() {
  using namespace role_colours;
  std::string css =
      "body{margin:0 auto;max-width:56rem;padding:.5rem;font-family:'Noto Sans CJK TC','AR PL UMing HK',sans-serif;"
      "background:" + Hex(Ground) + ";color:" + Hex(Text) + ";line-height:1.4}"
      "a{color:inherit}h1,caption{color:var(--heading);font-size:1.3rem;margin:.4rem 0}h2{font-size:1.1rem}"
      "table{border-collapse:collapse}td,th{padding:.15rem .3rem;text-align:left;vertical-align:top}"
      "table.month{width:100%;table-layout:fixed}"
      "table.month th{text-align:center}table.month td{border:1px solid #808080;height:3.6rem;overflow-wrap:anywhere}"
      "table.month td .n{display:block;font-size:1.15rem;font-weight:bold}"
      "table.month td span{display:block;font-size:.8rem}"
      ".month-start{font-weight:bold}.term{color:var(--term)}.holiday{color:var(--holiday)}.sunday{color:var(--sunday)}.leap{color:var(--leap)}"
      "td.today{outline:3px solid var(--heading);outline-offset:-3px}"
      "nav ul{list-style:none;padding:0;display:flex;flex-wrap:wrap;gap:.3rem 1rem}"
      ".links code{overflow-wrap:anywhere}.sr{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap}"
      "@media print{body{max-width:none}nav,.links{display:none}table.month{page-break-inside:avoid}"
      "section.month{page-break-after:always}}";
  // Both media get the same set of variable names. One left out for print would keep its screen
  // colour on paper.
  auto roles = [](bool print) {
    auto pick = [print](RoleColour c) { return Hex(print ? c.print : c.screen); };
    return "--term:" + pick(Term) + ";--holiday:" + pick(Holiday) + ";--sunday:" + pick(Sunday) +
           ";--leap:" + pick(Leap) + ";--heading:" + pick(Heading);
  };
  css += ":root{" + roles(false) + "}";
  // This must come after the screen's :root and body rules: the selectors weigh the same, so the
  // later one wins when printing.
  css += "@media print{:root{" + roles(true) + "}body{background:#fff;color:#000}}";
  return css;
}

// Escapes the title but inserts the body as it stands. The styles are placed inline because the
// Content-Security-Policy sent with HTML pages allows inline styles and no style file.
std::string Page(std::string_view title, const std::string& body) {
  return "<!DOCTYPE html>\n<html lang=\"zh-Hant-HK\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         HtmlEscaped(title) + "</title>\n<style>" + StyleSheet() + "</style>\n</head>\n<body>\n" + body +
         "</body>\n</html>\n";
}

std::string YearPath(int year) { return "/" + std::to_string(year); }

// The month is padded to two digits: 2027 and 2 give "/2027/02".
std::string MonthPath(int year, int month) {
  char text[32];
  std::snprintf(text, sizeof text, "/%d/%02d", year, month);
  return text;
}

// Takes plain text and a plain address and escapes both, so an '&' between query parameters
// becomes "&amp;"; passing text that is already escaped would escape it twice. The rel value goes
// in as given and is meant for literals such as "prev".
std::string Link(const std::string& href, std::string_view text, std::string_view rel = {}) {
  std::string a = "<a href=\"" + HtmlEscaped(href) + "\"";
  if (!rel.empty()) a += " rel=\"" + std::string(rel) + "\"";
  return a + ">" + HtmlEscaped(text) + "</a>";
}

std::string MonthTitle(int year, int month) { return std::to_string(year) + " 年 " + std::to_string(month) + " 月"; }

// "星期日" .. "星期六", from the library; the grid's heading shows the last character.
std::vector<std::string> WeekdayNames() {
  using namespace std::chrono;
  std::vector<std::string> names;
  // 2 January 2000 was a Sunday, so adding 0 to 6 days gives the names from Sunday to Saturday,
  // the order of the grid's columns.
  const sys_days sunday = sys_days{2000y / January / 2};
  for (int w = 0; w < 7; ++w) names.push_back(*WeekdayNameOf(sunday + days{w}));
  return names;
}

// One cell of the grid: the day's number, then the lunar date, the solar term and the observances,
// each as a block of its own when the day has it. Today is marked with a class for the eye and
// with aria-current for screen readers.
std::string DayCell(const LunarDay& d, const CivilDate& today) {
  std::string classes = "day";
  const bool sunday = d.weekday == std::chrono::Sunday;
  if (sunday) classes += " sunday";
  if (!d.observances.empty()) classes += " has-holiday";
  const bool isToday = d.date == today;
  if (isToday) classes += " today";
  std::string cell = "<td class=\"" + classes + "\"" + (isToday ? " aria-current=\"date\"" : "") + ">";
  cell += "<time class=\"n" + std::string(sunday ? " sunday" : "") + "\" datetime=\"" + ToString(d.date) +
          "\">" + std::to_string(d.date.day) + "</time>";
  // A dayOfMonth of 0 stands for a day without a lunar date, and its cell simply lacks that line.
  if (d.dayOfMonth > 0) {
    // The first day of a lunar month shows the month's name in place of the day's name, so the
    // grid tells where a month begins. Only there is a leap month marked.
    const bool monthStart = d.dayOfMonth == 1;
    std::string kind = monthStart ? "lunar month-start" : "lunar";
    if (monthStart && d.leap) kind += " leap";
    cell += "<span class=\"" + kind + "\">" + HtmlEscaped(monthStart ? d.monthName : d.dayOfMonthName) + "</span>";
  }
  if (d.term) cell += "<span class=\"term\">" + HtmlEscaped(d.term->name) + "</span>";
  for (const Observance& h : d.observances) {
    cell += "<span class=\"" + std::string(h.publicHoliday ? "holiday public" : "holiday") + "\">" +
            HtmlEscaped(h.name) + "</span>";
  }
  return cell + "</td>";
}

// Needs the month's days in date order and without gaps, since only the first day's weekday is
// looked at and the rest follow by position. The caller picks the heading tag to suit its page's
// outline. The id "month-title" is fixed, so a page can hold one grid.
std::string MonthGrid(int year, int month, const std::vector<LunarDay>& days, const CivilDate& today,
                      std::string_view headingTag) {
  // The title `tavoli month` gives the month: "公元 2027 年 二月 (農曆丙午年)".
  const std::string caption = command::MonthLines(year, month, days).front();
  std::string html = "<section class=\"month\" aria-labelledby=\"month-title\">\n<" + std::string(headingTag) +
                     " id=\"month-title\">" + HtmlEscaped(caption) + "</" + std::string(headingTag) + ">\n";
  // The caption repeats the visible heading for screen readers; the "sr" class keeps it out of
  // sight.
  html += "<table class=\"month\">\n<caption class=\"sr\">" + HtmlEscaped(caption) + "</caption>\n<thead><tr>";
  const std::vector<std::string> names = WeekdayNames();
  for (int w = 0; w < 7; ++w) {
    const std::string& name = names[w];
    // "星期" is six bytes of UTF-8; the day's own character follows.
    html += "<th scope=\"col\" abbr=\"" + HtmlEscaped(name) + "\"" + (w == 0 ? " class=\"sunday\"" : "") + ">" +
            HtmlEscaped(name.substr(6)) + "</th>";
  }
  html += "</tr></thead>\n<tbody>\n";
  std::size_t i = 0;
  // Each pass writes one row of seven cells. February 2027 starts on a Monday: the first row has
  // one blank and six days, three full rows follow, and the last has one day and six blanks.
  while (i < days.size()) {
    html += "<tr>";
    // The encoding counts from 0 for Sunday to 6 for Saturday, which is the number of blanks
    // before day 1. At most six blanks leave room for a day, so i moves on in every row and the
    // loop ends.
    const int first = i == 0 ? static_cast<int>(days[0].weekday.c_encoding()) : 0;
    for (int column = 0; column < first; ++column) html += "<td></td>";
    int column = first;
    for (; column < 7 && i < days.size(); ++column, ++i) html += DayCell(days[i], today);
    for (; column < 7; ++column) html += "<td></td>";
    html += "</tr>\n";
  }
  return html + "</tbody>\n</table>\n</section>\n";
}

std::string MonthNavigation(int year, int month) {
  std::string html = "<nav aria-label=\"月份\"><ul>";
  // The year turns with the month: January 2027 leads back to December 2026, and December 2027 on
  // to January 2028.
  const int previousYear = month == 1 ? year - 1 : year, previousMonth = month == 1 ? 12 : month - 1;
  const int nextYear = month == 12 ? year + 1 : year, nextMonth = month == 12 ? 1 : month + 1;
  // The link is left out where the neighbouring month falls outside FirstYear to LastYear, so
  // January of the first year has no "prev" and December of the last year no "next".
  if (previousYear >= FirstYear) {
    html += "<li>" + Link(MonthPath(previousYear, previousMonth), "上一個月 " + MonthTitle(previousYear, previousMonth), "prev") + "</li>";
  }
  if (nextYear <= LastYear) {
    html += "<li>" + Link(MonthPath(nextYear, nextMonth), "下一個月 " + MonthTitle(nextYear, nextMonth), "next") + "</li>";
  }
  html += "<li>" + Link(YearPath(year), std::to_string(year) + " 年全年") + "</li>";
  html += "<li>" + Link("/", "今天") + "</li>";
  return html + "</ul></nav>\n";
}

// Returns finished markup, with the names already escaped, so callers append it without escaping.
// A day without a lunar date gives an empty string.
std::string LunarDateLine(const LunarDay& d) {
  if (d.dayOfMonth == 0) return {};
  std::string month = HtmlEscaped(d.monthName);
  if (d.leap) month = "<span class=\"leap\">" + month + "</span>";
  return "農曆" + HtmlEscaped(d.lunarYear.name) + "年" + month + HtmlEscaped(d.dayOfMonthName);
}

// The subscription addresses: webcal:// for programs that subscribe on a click, the plain URL for
// those that ask for one (Google Calendar's "From URL").
std::string SubscriptionList(const SubscriptionLinks& links) {
  const std::string& base = links.baseUrl;
  const std::size_t scheme = base.find("://");
  const std::string webcal = "webcal" + (scheme == std::string::npos ? "://" + base : base.substr(scheme));
  std::string html = "<section class=\"links\" aria-labelledby=\"subscribe\">\n<h2 id=\"subscribe\">訂閱日曆</h2>\n<ul>\n";
  // The queries hold a bare '&', which is escaped when the address is written out. The empty query
  // stands for the full calendar.
  const std::pair<const char*, const char*> choices[] = {
      {"", "農曆日期、節氣、月相、假期及節日"},
      {"?feeds=terms", "只有節氣"},
      {"?feeds=lunar&month-starts=1", "只有農曆初一"},
      {"?feeds=holidays", "只有假期及節日"},
  };
  for (const auto& [query, what] : choices) {
    // The path brings its own leading slash, so the base address is expected to end without one,
    // as the default built in Serve does.
    const std::string path = std::string("/calendar.ics") + query;
    html += "<li>" + HtmlEscaped(what) + ": " + Link(webcal + path, "訂閱 (webcal)") + " · " +
            Link(base + path, "下載") + "<br><code>" + HtmlEscaped(base + path) + "</code></li>\n";
  }
  return html + "</ul>\n<p>日曆由香港去年起至後年, 每天更新。農曆生日、忌日等: " + Link("/anniversaries", "農曆紀念日") +
         "。</p>\n</section>\n";
}

}  // namespace

// The month passed in has to be the one that holds today, because the grid's title and the
// navigation take their year and month from today's date.
std::string HomePage(const LunarDay& today, const std::vector<LunarDay>& month, const SubscriptionLinks& links) {
  std::string body = "<header>\n<h1>香港今天: " + ToString(today.date) + " " + HtmlEscaped(today.weekdayName) +
                     "</h1>\n</header>\n<main>\n<dl class=\"today\">\n";
  if (today.dayOfMonth > 0) body += "<dt>農曆</dt><dd>" + LunarDateLine(today) + "</dd>\n";
  body += "<dt>日干支</dt><dd>" + HtmlEscaped(today.dayName.name) + "</dd>\n";
  if (today.term) {
    body += "<dt>節氣</dt><dd class=\"term\">" + HtmlEscaped(today.term->name) + " (香港時間 " +
            command::MinuteText(today.term->instant.hongKong) + ")</dd>\n";
  }
  for (const Observance& h : today.observances) {
    body += std::string("<dt>") + (h.publicHoliday ? "公眾假期" : "節日") + "</dt><dd class=\"holiday\">" +
            HtmlEscaped(h.name) + "</dd>\n";
  }
  body += "</dl>\n";
  // The page's h1 is today's date, so the grid's heading is an h2 here, while the month's own page
  // uses h1.
  body += MonthGrid(today.date.year, today.date.month, month, today.date, "h2");
  body += MonthNavigation(today.date.year, today.date.month);
  body += SubscriptionList(links);
  body += "</main>\n";
  return Page("Tavoli 香港農曆 " + ToString(today.date), body);
}

// When today lies in another month no cell matches it, and the grid shows no mark.
std::string MonthPage(int year, int month, const std::vector<LunarDay>& days, const CivilDate& today) {
  std::string body = "<main>\n" + MonthGrid(year, month, days, today, "h1") + MonthNavigation(year, month) + "</main>\n";
  return Page("Tavoli " + MonthTitle(year, month), body);
}

// The tables follow one another in fixed order: lunar months, solar terms, moon phases,
// observances and notes. The heading is taken from the command's text for the year, so the page
// and the command agree.
std::string YearPage(const Year& y) {
  const int year = y.gregorianYear();
  // The first line of `tavoli year`: "公元 2027 年 農曆丁未年 (354 天)".
  const std::string heading = command::YearLines(y).front();
  std::string body = "<header>\n<h1>" + HtmlEscaped(heading) + "</h1>\n<nav aria-label=\"月份\"><ul>";
  for (int month = 1; month <= 12; ++month) body += "<li>" + Link(MonthPath(year, month), std::to_string(month) + " 月") + "</li>";
  if (year > FirstYear) body += "<li>" + Link(YearPath(year - 1), std::to_string(year - 1) + " 年", "prev") + "</li>";
  if (year < LastYear) body += "<li>" + Link(YearPath(year + 1), std::to_string(year + 1) + " 年", "next") + "</li>";
  body += "</ul></nav>\n</header>\n<main>\n";

  body += "<section aria-labelledby=\"months\">\n<h2 id=\"months\">農曆月份</h2>\n<table>\n"
          "<thead><tr><th scope=\"col\">月份</th><th scope=\"col\">初一</th></tr></thead>\n<tbody>\n";
  for (const LunarMonth& m : y.months()) {
    // The year's list can also hold months of a neighbouring lunar year. Keeping those whose lunar
    // year begins in this year leaves one lunar year, whose last month may start in the following
    // January.
    if (m.lunarYearBegins != year) continue;
    body += "<tr><th scope=\"row\"" + std::string(m.leap ? " class=\"leap\"" : "") + ">" + HtmlEscaped(m.name) +
            HtmlEscaped(MonthSizeNameOf(m.length)) + "</th><td><time datetime=\"" + ToString(m.firstDate) + "\">" +
            ToString(m.firstDate) + "</time></td></tr>\n";
  }
  body += "</tbody>\n</table>\n</section>\n";

  body += "<section aria-labelledby=\"terms\">\n<h2 id=\"terms\">二十四節氣 (香港時間)</h2>\n<table>\n"
          "<thead><tr><th scope=\"col\">節氣</th><th scope=\"col\">香港時間</th></tr></thead>\n<tbody>\n";
  for (const SolarTerm& t : y.terms()) {
    body += "<tr><th scope=\"row\" class=\"term\">" + HtmlEscaped(t.name) + "</th><td>" +
            command::MinuteText(t.instant.hongKong) + "</td></tr>\n";
  }
  body += "</tbody>\n</table>\n</section>\n";

  body += "<section aria-labelledby=\"phases\">\n<h2 id=\"phases\">月相 (香港時間)</h2>\n<table>\n"
          "<thead><tr><th scope=\"col\">月相</th><th scope=\"col\">香港時間</th></tr></thead>\n<tbody>\n";
  for (const MoonPhase& p : y.phasesOfYear()) {
    body += "<tr><th scope=\"row\">" + HtmlEscaped(p.name) + "</th><td>" + command::MinuteText(p.instant.hongKong) +
            "</td></tr>\n";
  }
  body += "</tbody>\n</table>\n</section>\n";

  // With neither holidays nor festivals the section is dropped whole, rather than left as a
  // heading over an empty table.
  if (!y.holidays().empty() || !y.festivals().empty()) {
    body += "<section aria-labelledby=\"holidays\">\n<h2 id=\"holidays\">公眾假期及節日</h2>\n<table>\n"
            "<thead><tr><th scope=\"col\">日期</th><th scope=\"col\">類別</th><th scope=\"col\">名稱</th></tr></thead>\n<tbody>\n";
    // Pointers spare copying the two lists. Holidays come first and festivals after them, so the
    // dates start over at the second list; the kind shown in a row comes from the entry's own flag
    // and not from its list.
    for (const auto* list : {&y.holidays(), &y.festivals()}) {
      for (const Observance& h : *list) {
        body += "<tr><td><time datetime=\"" + ToString(h.date) + "\">" + ToString(h.date) + "</time></td><td>" +
                (h.publicHoliday ? "公眾假期" : "節日") + "</td><th scope=\"row\" class=\"holiday\">" + HtmlEscaped(h.name) +
                "</th></tr>\n";
      }
    }
    body += "</tbody>\n</table>\n</section>\n";
  }

  body += "<section aria-labelledby=\"notes\">\n<h2 id=\"notes\">附註</h2>\n<div class=\"notes\">\n";
  // An empty note separates paragraphs and becomes a line break.
  for (const std::string& note : y.notes().lines) body += note.empty() ? "<br>\n" : "<p>" + HtmlEscaped(note) + "</p>\n";
  body += "</div>\n</section>\n</main>\n";
  return Page("Tavoli " + std::to_string(year) + " 年", body);
}

namespace {

// Text as a URL's query value: every byte but the unreserved ones as %XX.
std::string QueryEscaped(std::string_view text) {
  // Inside this function the name Hex means this table and hides the colour function Hex above.
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // Bytes of Chinese text can be negative as char; without the cast the shift below would give
    // an index outside the table.
    const unsigned char b = static_cast<unsigned char>(c);
    // The colon is kept too, since a query may hold it as it is, which leaves the addresses
    // shorter and easier to read.
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
        b == '_' || b == '~' || b == ':') {
      out += c;
    } else {
      out += '%';
      // The high four bits come first, then the low four: 月 is the bytes E6 9C 88 and becomes
      // "%E6%9C%88", and a space becomes "%20".
      out += Hex[b >> 4];
      out += Hex[b & 15];
    }
  }
  return out;
}

// A browser sends a box only when it is ticked, so a missing parameter means off. The value 1
// matches what the subscription address carries, as in "next-day=1". The name goes in unescaped
// and is meant for literals.
std::string Checkbox(std::string_view name, bool checked, std::string_view label) {
  return "<label><input type=\"checkbox\" name=\"" + std::string(name) + "\" value=\"1\"" + (checked ? " checked" : "") + "> " +
         HtmlEscaped(label) + "</label>\n";
}

}  // namespace

// The entries are the texts as they travel in addresses, and the named anniversaries are what the
// table shows. The subscription address and the form's hidden fields are written from the entries,
// so the list survives from one page to the next without being kept on the server.
std::string AnniversaryFormPage(const std::vector<std::string>& entries, const std::vector<NamedAnniversary>& named,
                                const AnniversaryOptions& options, const std::string& refusal,
                                const SubscriptionLinks& links) {
  std::string body = "<header>\n<h1>農曆紀念日</h1>\n<nav aria-label=\"網頁\"><ul><li>" + Link("/", "今天") +
                     "</li></ul></nav>\n</header>\n<main>\n"
                     "<p>按農曆每年一次的日子 (生日、忌日、誕辰), 每年落在哪一天的公曆日期, 可在任何日曆程式訂閱。"
                     "紀念日全在連結之中, 伺服器不保存任何資料。</p>\n";
  if (!refusal.empty()) body += "<p class=\"refusal\" role=\"alert\">" + HtmlEscaped(refusal) + "</p>\n";
  // The list and its subscription address appear once there is something to subscribe to; before
  // that the page is the form alone, with the refusal above it if there is one.
  if (!named.empty()) {
    body += "<section aria-labelledby=\"list\">\n<h2 id=\"list\">紀念日</h2>\n<table>\n"
            "<thead><tr><th scope=\"col\">名稱</th><th scope=\"col\">農曆日期</th></tr></thead>\n<tbody>\n";
    for (const NamedAnniversary& a : named) {
      body += "<tr><th scope=\"row\">" + HtmlEscaped(a.name) + "</th><td" + (a.anniversary.leap() ? " class=\"leap\"" : "") +
              ">" + HtmlEscaped(a.anniversary.name()) + "</td></tr>\n";
    }
    body += "</tbody>\n</table>\n</section>\n";
    std::string query;
    // The first entry opens the query with '?' and later ones follow with '&': entries A and B
    // with the next-day option give "?e=A&e=B&next-day=1". The options assume that '?' is in
    // place, so entries must not be empty when named is not.
    for (const std::string& entry : entries) query += (query.empty() ? "?" : "&") + std::string("e=") + QueryEscaped(entry);
    if (options.nextDay) query += "&next-day=1";
    if (options.ordinaryMonth) query += "&ordinary-month=1";
    const std::string path = "/anniversaries.ics" + query;
    const std::size_t scheme = links.baseUrl.find("://");
    const std::string webcal = "webcal" + (scheme == std::string::npos ? "://" + links.baseUrl : links.baseUrl.substr(scheme));
    body += "<section class=\"links\" aria-labelledby=\"subscribe\">\n<h2 id=\"subscribe\">訂閱</h2>\n<p>" +
            Link(webcal + path, "訂閱 (webcal)") + " · " + Link(links.baseUrl + path, "下載") + "</p>\n<p><code>" +
            HtmlEscaped(links.baseUrl + path) + "</code></p>\n<p>日曆由香港去年起至後年, 每天更新。</p>\n</section>\n";
  }
  body += "<section aria-labelledby=\"add\">\n<h2 id=\"add\">加入紀念日</h2>\n<form method=\"get\" action=\"/anniversaries\">\n";
  // Submitting a GET form replaces the query with the form's fields. The hidden fields carry the
  // earlier entries along; without them adding a name would lose the rest of the list.
  for (const std::string& entry : entries) body += "<input type=\"hidden\" name=\"e\" value=\"" + HtmlEscaped(entry) + "\">\n";
  body += "<p><label>名稱 <input name=\"name\" maxlength=\"60\" required></label></p>\n<p><label>月 <select name=\"month\">";
  for (int month = 1; month <= 12; ++month) {
    // "正月初一" less its "初一": the month's name as the library writes it.
    const std::string name = ToString(LunarDate{month, false, 1});
    // The last six bytes are the two characters 初一 at three bytes each; cutting them from the end
    // works whatever the length of the month's name.
    body += "<option value=\"" + std::to_string(month) + "\">" + HtmlEscaped(name.substr(0, name.size() - 6)) + "</option>";
  }
  body += "</select></label>\n<label>日 <select name=\"day\">";
  // A lunar month has 29 or 30 days, so 30 is the highest choice.
  for (int day = 1; day <= 30; ++day) {
    const std::string name = ToString(LunarDate{1, false, day});  // "正月" and the day's name
    // The month stays at 1 so that the part to drop is always 正月, six bytes, leaving the day's
    // name.
    body += "<option value=\"" + std::to_string(day) + "\">" + HtmlEscaped(name.substr(6)) + "</option>";
  }
  // The leap box belongs to the anniversary being added and starts empty. The other two apply to
  // the whole list and keep the state they came with.
  body += "</select></label>\n" + Checkbox("leap", false, "閏月") + "</p>\n<p>" +
          Checkbox("next-day", options.nextDay, "三十而該月只有二十九天時順延至翌日 (不落在廿九)") + "<br>" +
          Checkbox("ordinary-month", options.ordinaryMonth, "閏月的日子每年都按平月") +
          "</p>\n<p><button type=\"submit\">加入</button></p>\n</form>\n</section>\n</main>\n";
  return Page("Tavoli 農曆紀念日", body);
}

// Needs only the status and a text, so it can answer a request for which there is no calendar
// data. The text is escaped here and should arrive plain.
std::string FailurePage(int status, std::string_view text) {
  const std::string body = "<main>\n<h1>" + std::to_string(status) + "</h1>\n<p class=\"refusal\">" + HtmlEscaped(text) +
                           "</p>\n<p>" + Link("/", "今天") + "</p>\n</main>\n";
  return Page("Tavoli " + std::to_string(status), body);
}

}  // namespace tavoli::server
