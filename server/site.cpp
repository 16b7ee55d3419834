/*
 * Turns a request into a reply. Answer has it read, fixes today's date once and passes it down, so
 * that cache key, window and stamp agree even if midnight passes meanwhile. Make then finds or
 * builds the representation; a null body from it means that the failure reply has been filled
 * instead. Last, Answer chooses between the plain and gzip forms and between 200 and 304. A cache
 * key must name whatever its body depends on that can differ between requests, or one request
 * would get another's body.
 */
#include "server/site.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "command/fact_format.h"
#include "command/json_text.h"
#include "server/calendar_feed.h"
#include "server/pages.h"
#include "tavoli/anniversary_icalendar.h"
#include "tavoli/dates.h"

namespace tavoli::server {
namespace {

using namespace std::chrono;

inline constexpr std::string_view HtmlType = "text/html; charset=utf-8";
inline constexpr std::string_view JsonType = "application/json";
inline constexpr std::string_view CalendarType = "text/calendar; charset=utf-8";
// Feeds and pages change with the Hong Kong day; the JSON and the year pages never change.
inline constexpr std::string_view DailyCaching = "public, max-age=3600";
// 86400 seconds are a day; the 3600 above are an hour, which limits how long a stored copy may lag
// behind midnight in Hong Kong.
inline constexpr std::string_view LastingCaching = "public, max-age=86400";

// The instant the Hong Kong day begins (00:00 at UT + 8 h): the stamp of that day's feeds.
sys_seconds StartOfHongKongDay(const CivilDate& day) { return sys_seconds{*DayOf(day) - HongKongOffset}; }

// "Sun, 03 Jan 2027 16:00:00 GMT"
std::string HttpDate(sys_seconds instant) {
  // HTTP dates use English names whatever the locale, hence fixed tables rather than
  // locale-dependent formatting.
  static constexpr const char* Weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // floor rounds towards the earlier day, so the time left over is not negative even before 1970.
  const sys_days day = floor<days>(instant);
  const year_month_day date{day};
  const hh_mm_ss time{instant - day};
  char text[40];
  // c_encoding counts Sunday as 0, the first of Weekdays, while months count from 1 and need the
  // subtraction. With a four-digit year the text takes 29 characters and its final null, within
  // the 40.
  std::snprintf(text, sizeof text, "%s, %02u %s %04d %02ld:%02ld:%02ld GMT", Weekdays[weekday{day}.c_encoding()],
                static_cast<unsigned>(date.day()), Months[static_cast<unsigned>(date.month()) - 1],
                static_cast<int>(date.year()), static_cast<long>(time.hours().count()),
                static_cast<long>(time.minutes().count()), static_cast<long>(time.seconds().count()));
  return text;
}

// One digit for each flag in a fixed order: lunar days and holidays alone give "10010". A field
// added to ICalendarFeeds must be added here too, or feeds that differ in it would share one
// cached body.
std::string FlagsKey(const ICalendarFeeds& f) {
  std::string key;
  for (const bool on : {f.lunarDays, f.terms, f.phases, f.holidays, f.monthStartsOnly}) key += on ? '1' : '0';
  return key;
}

// Refusals bypass the cache and are marked no-cache, so a stored copy is not reused without asking
// the server again.
Reply Refused(int status, std::string_view text, bool json) {
  Reply reply;
  reply.status = status;
  reply.headers.emplace_back("Cache-Control", "no-cache");
  if (json) {
    reply.contentType = JsonType;
    reply.body = std::make_shared<const std::string>(
        command::JsonObject().Add("status", command::JsonNumber(status)).Add("error", command::JsonString(text)).Text() + "\n");
  } else {
    reply.contentType = HtmlType;
    reply.body = std::make_shared<const std::string>(FailurePage(status, text));
  }
  // HTTP requires a 405 to name the methods that are allowed.
  if (status == 405) reply.headers.emplace_back("Allow", "GET, HEAD");
  return reply;
}

// The JSON `tavoli date DATE --json` writes: a date given, so no hour of now in it.
std::string DayJsonOf(const CivilDate& date) {
  const LunarDay day = command::DayOfDate(date);
  return command::DayJson(day, command::CyclesOfDays({day}).front()) + "\n";
}

// An empty lastModified makes Answer leave out the Last-Modified header; only the two feeds give
// one.
ResponseCache::Body Made(std::string_view type, std::string body, std::string_view caching, std::string lastModified = {}) {
  return std::make_shared<const Representation>(std::string(type), std::move(body), std::string(caching), std::move(lastModified));
}

}  // namespace

// cache_ reads its bounds from options_, not from the moved parameter, so options_ must stay
// declared before cache_ in the class.
Site::Site(SiteOptions options) : options_(std::move(options)), cache_(options_.cacheEntries, options_.cacheBytes) {}

std::optional<CivilDate> Site::Today() const { return options_.today ? options_.today : command::Today(); }

// A today in 2027 gives 2026 to 2029, four years. Near either end of the feed years the clamps
// shorten the window instead of passing the end.
FeedYears Site::WindowOf(const CivilDate& today) {
  const int first = std::clamp(today.year - 1, FirstICalendarYear, LastICalendarYear);
  const int last = std::clamp(today.year + 2, FirstICalendarYear, LastICalendarYear);
  return {first, last};
}

// Get calls its lambda before returning, if at all, so the lambdas may capture the parameters by
// reference.
ResponseCache::Body Site::Make(const Target& t, const CivilDate& today, Reply& failure) {
  const bool json = t.answer == Answer::DayJson || t.answer == Answer::LunarJson || t.answer == Answer::YearJson;
  auto refuse = [&](Refusal refusal) {
    failure = Refused(400, TextOf(refusal), json);
    return ResponseCache::Body{};
  };
  const std::string todayKey = ToString(today);
  switch (t.answer) {
    case Answer::Home:
      // baseUrl shapes the page but is left out of the key because it stays the same for the life
      // of the Site.
      return cache_.Get("home|" + todayKey, [&] {
        return Made(HtmlType,
                    HomePage(command::DayOfDate(today), command::MonthDays(today.year, today.month), {options_.baseUrl}),
                    DailyCaching);
      });
    case Answer::MonthPage: {
      // Only the month that holds today gets the date in its key and so a new entry each day;
      // other months keep one entry. This relies on MonthPage using today for nothing outside its
      // own month.
      const bool holdsToday = today.year == t.year && today.month == t.month;
      const std::string key = "month|" + std::to_string(t.year) + "|" + std::to_string(t.month) + (holdsToday ? "|" + todayKey : "");
      return cache_.Get(key, [&] {
        return Made(HtmlType, MonthPage(t.year, t.month, command::MonthDays(t.year, t.month), today), DailyCaching);
      });
    }
    case Answer::YearPage:
      return cache_.Get("year|" + std::to_string(t.year),
                        [&] { return Made(HtmlType, YearPage(command::CompiledYear(t.year)), LastingCaching); });
    case Answer::YearJson:
      return cache_.Get("api-year|" + std::to_string(t.year),
                        [&] { return Made(JsonType, command::YearJson(command::CompiledYear(t.year)) + "\n", LastingCaching); });
    case Answer::DayJson: {
      const CivilDate date{t.year, t.month, t.day};
      // Read checks only the form, so existence is tested here, before the cache: a refused date
      // never becomes an entry.
      if (!command::DateExists(date)) return refuse(Refusal::GregorianDateMissing);
      return cache_.Get("api-date|" + ToString(date),
                        [&] { return Made(JsonType, DayJsonOf(date), LastingCaching); });
    }
    case Answer::LunarJson: {
      // The lunar date is turned into its civil date first and then shares the key of DayJson:
      // /api/lunar/2027/1/1 and /api/date/2027-02-06 are served from one entry.
      const std::optional<CivilDate> date = command::DateOfLunarDay(t.year, t.month, t.leap, t.day);
      if (!date) return refuse(Refusal::LunarDateMissing);
      return cache_.Get("api-date|" + ToString(*date),
                        [&] { return Made(JsonType, DayJsonOf(*date), LastingCaching); });
    }
    case Answer::AnniversaryFeed:
      return AnniversaryFeed(t, today, failure);
    case Answer::AnniversaryPage:
      return AnniversaryPage(t, failure);
    case Answer::Feed: {
      const FeedYears years = t.years ? *t.years : WindowOf(today);
      const std::optional<std::pair<int, int>> fixed =
          t.years ? std::optional<std::pair<int, int>>({years.first, years.last}) : std::nullopt;
      // "fixed" and "window" keep apart feeds with equal years: in 2027 the rolling window is 2026
      // to 2029, but a request naming those years passes them to FeedName, which may name the feed
      // differently.
      const std::string key = "feed|" + std::to_string(years.first) + "|" + std::to_string(years.last) + "|" +
                              FlagsKey(t.feeds) + "|" + (fixed ? "fixed" : "window") + "|" + todayKey;
      return cache_.Get(key, [&] {
        const sys_seconds stamp = StartOfHongKongDay(today);
        return Made(CalendarType, FeedText(years.first, years.last, t.feeds, FeedName(t.feeds, fixed), stamp), DailyCaching,
                    HttpDate(stamp));
      });
    }
  }
  // Each enumerator has returned above; this line gives the function a value on the remaining
  // path.
  return refuse(Refusal::None);
}

namespace {

AnniversaryRule RuleOf(const Target& t) { return {t.nextDay, t.ordinaryMonth}; }

// The entries read by the library, or the refusal of the first it cannot read (named in it).
std::variant<std::vector<NamedAnniversary>, std::string> AnniversariesOf(const Target& t) {
  std::vector<NamedAnniversary> list;
  for (const std::string& entry : t.anniversaries) {
    const Result<NamedAnniversary> parsed = ParseNamedAnniversary(entry, RuleOf(t));
    if (!parsed) return "'" + entry + "': " + std::string(parsed.text());
    list.push_back(*parsed);
  }
  return list;
}

// The two options come first as digits, then the entries in the order given, so the same entries
// in another order are cached separately. With both options off, "媽媽生日:8:15" gives
// "00|17:媽媽生日:8:15", the 17 counting UTF-8 bytes.
std::string AnniversaryKeyOf(const Target& t) {
  std::string key = std::string(t.nextDay ? "1" : "0") + (t.ordinaryMonth ? "1" : "0");
  // Each entry with its length first: no entry's bytes can pass for a separator.
  for (const std::string& entry : t.anniversaries) key += "|" + std::to_string(entry.size()) + ":" + entry;
  return key;
}

}  // namespace

ResponseCache::Body Site::AnniversaryFeed(const Target& t, const CivilDate& today, Reply& failure) {
  // Entries are parsed on every request, even when the feed is cached, so that a refusal is found
  // before the cache is asked.
  const auto list = AnniversariesOf(t);
  if (const std::string* refusal = std::get_if<std::string>(&list)) {
    failure = Refused(400, *refusal, false);
    return {};
  }
  const FeedYears years = WindowOf(today);
  return cache_.Get("anniversaries|" + ToString(today) + "|" + AnniversaryKeyOf(t), [&] {
    const sys_seconds stamp = StartOfHongKongDay(today);
    const Result<std::string> file =
        AnniversaryICalendar(calendar_, std::get<std::vector<NamedAnniversary>>(list), years.first, years.last, stamp);
    return Made(CalendarType, WithFeedProperties(*file, "Tavoli 農曆紀念日"), DailyCaching, HttpDate(stamp));
  });
}

// Builds the same form whether or not the entries can be read; a refusal empties the parsed list
// and adds its text. The page is made anew each time, not kept in cache_.
ResponseCache::Body Site::AnniversaryPage(const Target& t, Reply& failure) {
  const auto list = AnniversariesOf(t);
  const std::string* refusal = std::get_if<std::string>(&list);
  // A named empty list lets both branches of the conditional below be const lvalues, so the parsed
  // list is not copied.
  const std::vector<NamedAnniversary> none;
  const std::string page = AnniversaryFormPage(t.anniversaries, refusal ? none : std::get<std::vector<NamedAnniversary>>(list),
                                               {t.nextDay, t.ordinaryMonth}, refusal ? *refusal : std::string(),
                                               {options_.baseUrl});
  if (refusal) {
    // The form again, with what was wrong: the reader mends the entry there.
    failure.status = 400;
    failure.contentType = HtmlType;
    failure.body = std::make_shared<const std::string>(page);
    failure.headers = {{"Cache-Control", "no-cache"}};
    return {};
  }
  return Made(HtmlType, page, LastingCaching);
}

Reply Site::Refuse(const Request& request, int status, std::string_view text) const {
  return Refused(status, text, AnswersWithJson(request.path));
}

Reply Site::Answer(const Request& request, const RequestHeaders& headers) {
  // Reading comes before the clock, so a malformed request gets its own refusal even when today is
  // out of range.
  const ReadRequest read = Read(request);
  const bool json = AnswersWithJson(request.path);
  if (const ReadFailure* failure = std::get_if<ReadFailure>(&read)) {
    return Refused(failure->status, failure->refusal == Refusal::None ? std::string_view(failure->text) : TextOf(failure->refusal), json);
  }
  const std::optional<CivilDate> today = Today();
  if (!today) return Refused(400, command::ClockOutOfRange(), json);
  Reply reply;
  // reply serves as the failure output; when no body comes back it is already complete.
  const ResponseCache::Body body = Make(std::get<Target>(read), *today, reply);
  if (!body) return reply;
  // An empty gzipBody means there is no compressed form to send, so the plain one goes out even to
  // a client that accepts gzip.
  const bool gzip = AcceptsGzip(headers.acceptEncoding) && !body->gzipBody().empty();
  // The tag must belong to the form about to be sent, since If-None-Match is compared with it
  // below.
  const std::string& etag = gzip ? body->gzipEtag() : body->etag();
  reply.contentType = body->contentType();
  reply.headers = {{"ETag", etag}, {"Cache-Control", body->cacheControl()}, {"Vary", "Accept-Encoding"}};
  if (!body->lastModified().empty()) reply.headers.emplace_back("Last-Modified", body->lastModified());
  // Tested after the headers are set, so a 304 carries the same ETag, Cache-Control and Vary as
  // the full answer, but no Content-Encoding.
  if (!headers.ifNoneMatch.empty() && MatchesEntityTag(headers.ifNoneMatch, etag)) {
    reply.status = 304;
    // Reply::body must not be null, so a 304 gets an empty string.
    reply.body = std::make_shared<const std::string>();
    return reply;
  }
  if (gzip) reply.headers.emplace_back("Content-Encoding", "gzip");
  // The body lives as long as the cached representation it belongs to, or this reply.
  reply.body = std::shared_ptr<const std::string>(body, gzip ? &body->gzipBody() : &body->body());
  return reply;
}

}  // namespace tavoli::server
