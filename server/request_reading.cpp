/*
 * Turns a request into either a target, which says what to answer and with which values, or a
 * failure with its HTTP status. The path is read first and yields a result together with the query
 * keys it takes; then the method and the query are checked, and only then is that result handed
 * out. The two calendar feeds and the anniversary page get just a placeholder from the path, and
 * their values are read from the query afterwards. Nothing here decodes escapes, so path and query
 * must arrive decoded.
 */
#include "server/request_reading.h"

#include <set>

#include "command/arguments.h"
#include "server/percent_decoding.h"
#include "server/server_texts.h"
#include "tavoli/dates.h"

namespace tavoli::server {
namespace {

// With `what` given, the text reads "'abc': ..." so that the reader sees which part was refused.
ReadFailure Failure(std::string_view text, std::string_view what = {}) {
  std::string full(what);
  if (!full.empty()) full = "'" + full + "': ";
  return {400, Refusal::None, full + std::string(text)};
}

// Needs a path that starts with '/', which Read checks first. Empty segments are kept: "/2027/"
// gives "2027" and "", so it is not taken for "/2027" and ends as an unknown path.
std::vector<std::string_view> Segments(std::string_view path) {
  std::vector<std::string_view> segments;
  std::size_t start = 1;  // past the leading '/'
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    segments.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return segments;
}

bool AllDigits(std::string_view text, bool sign) {
  if (sign && !text.empty() && text[0] == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The digits are checked before parsing, so signs are refused unless `sign` allows a leading '-',
// and spaces or a '+' never reach the parser.
std::optional<int> Number(std::string_view text, bool sign) {
  if (!AllDigits(text, sign)) return std::nullopt;
  return command::ParseInt(std::string(text));
}

// The query's values by key, each key allowed once and only the keys given.
struct Query {
  std::vector<std::pair<std::string, std::string>> pairs;
  const std::string* Find(std::string_view key) const {
    for (const auto& [k, v] : pairs) {
      if (k == key) return &v;
    }
    return nullptr;
  }
};

// A missing key leaves `flag` as the caller set it, so the default stands. No value means success
// here; a returned failure means the request is refused.
std::optional<ReadFailure> Flag(const Query& query, std::string_view key, bool& flag) {
  const std::string* value = query.Find(key);
  if (!value) return std::nullopt;
  if (*value != "0" && *value != "1") return Failure(texts::NotAFlag, key);
  flag = *value == "1";
  return std::nullopt;
}

// The one key that may come again and again: an anniversary each.
inline constexpr std::string_view AnniversaryKey = "e";

// Runs before any query value is used for a feed or the anniversary page, so the code there may
// count on valid UTF-8 and on each key except the anniversary one coming at most once.
// Query::Find, which returns the first match, is then unambiguous.
std::optional<ReadFailure> CheckQuery(const Request& request, std::set<std::string_view> allowed) {
  std::set<std::string_view> seen;
  for (const auto& [key, value] : request.query) {
    if (!IsCleanText(key) || !IsCleanText(value)) return Failure(texts::BadEncoding);
    if (!allowed.count(key)) return Failure(texts::UnknownParameter, key);
    if (key != AnniversaryKey && !seen.insert(key).second) return Failure(texts::RepeatedParameter, key);
  }
  return std::nullopt;
}

// The characters of valid UTF-8 text.
std::size_t CharactersOf(std::string_view text) {
  // Counts the bytes that do not continue a sequence (10xxxxxx). A three-byte Chinese character
  // adds 1, so a name of two such characters counts 2, not 6.
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The anniversaries of the feed or the page: the entries given, the form's one more, the rule.
ReadRequest ReadAnniversaries(const Request& request, const Query& query, Answer answer) {
  Target target;
  target.answer = answer;
  if (auto failure = Flag(query, "next-day", target.nextDay)) return *failure;
  if (auto failure = Flag(query, "ordinary-month", target.ordinaryMonth)) return *failure;
  // Goes through the whole query instead of Find, which would give only the first of the repeated
  // entries. Their order is kept.
  for (const auto& [key, value] : request.query) {
    if (key == AnniversaryKey) target.anniversaries.push_back(value);
  }
  const std::string* name = query.Find("name");
  // The form's fields count only with a name; when it is blank, month and day are not even
  // checked. The feed's key list has no "name", so this step can add an entry only for the page.
  if (name && !name->empty()) {
    std::string entry = *name;
    for (const char* part : {"month", "day"}) {
      const std::string* number = query.Find(part);
      // A missing field is reported by its key, a bad one by its value.
      if (!number || !Number(*number, false)) return Failure(texts::NotANumber, number ? *number : part);
      // The digits go in as typed, giving the same written form as the other entries: name Mei,
      // month 8, day 15 and leap make "Mei:8:15:leap".
      entry += ":" + *number;
    }
    bool leap = false;
    // "on" is what an HTML checkbox without a value of its own sends.
    if (const std::string* given = query.Find("leap")) leap = *given == "1" || *given == "on";
    target.anniversaries.push_back(leap ? entry + ":leap" : entry);
  }
  // Tested after the form's entry was added, so that one counts towards the limit too.
  if (target.anniversaries.size() > MostAnniversaries) return Failure(texts::TooManyAnniversaries);
  for (const std::string& entry : target.anniversaries) {
    // The name is what stands before the last two or three fields: never longer than the entry.
    const std::size_t fields = entry.ends_with(":leap") ? 3 : 2;
    // Steps back one colon per field. In "Mei:8:15" the end moves from 8 to 5 to 3, leaving "Mei";
    // a colon within the name stays part of it. With too few colons the whole entry is measured.
    std::size_t nameEnd = entry.size();
    for (std::size_t i = 0; i < fields && nameEnd != std::string::npos; ++i) nameEnd = entry.rfind(':', nameEnd - 1);
    const std::string_view shown = nameEnd == std::string::npos ? std::string_view(entry) : std::string_view(entry).substr(0, nameEnd);
    if (CharactersOf(shown) > LongestAnniversaryName) return Failure(texts::AnniversaryNameTooLong);
  }
  // A feed needs at least one anniversary, while the page may be opened empty to show its form.
  if (answer == Answer::AnniversaryFeed && target.anniversaries.empty()) return Failure(texts::NoAnniversary);
  return target;
}

// A year of the almanac's range; `feed` asks for the range an iCalendar file can hold.
std::variant<int, ReadFailure> YearIn(std::string_view text, bool feed) {
  const std::optional<int> year = Number(text, true);
  if (!year) return Failure(texts::NotAYear, text);
  const Result<int> held = feed ? ICalendarYear(*year) : CompilableYear(*year);
  // The text stays empty here, as the refusal code carries the reason.
  if (!held) return ReadFailure{400, held.refusal(), {}};
  return *year;
}

ReadRequest ReadFeed(const Query& query) {
  Target target;
  target.answer = Answer::Feed;
  bool monthStarts = false;
  if (auto failure = Flag(query, "month-starts", monthStarts)) return *failure;
  target.feeds.monthStartsOnly = monthStarts;
  if (const std::string* list = query.Find("feeds")) {
    // Replaces the feeds set above, so the month-starts flag is passed along to survive.
    const std::optional<ICalendarFeeds> feeds = FeedsNamed(*list, monthStarts);
    if (!feeds) return Failure(texts::UnknownFeed, *list);
    target.feeds = *feeds;
    target.feedsChosen = true;
  }
  const std::string* from = query.Find("from");
  const std::string* to = query.Find("to");
  if (from || to) {
    int years[2];
    // One bound alone stands for both: "from=2027" asks for 2027 to 2027.
    const std::string* given[2] = {from ? from : to, to ? to : from};
    for (int i = 0; i < 2; ++i) {
      const auto year = YearIn(*given[i], true);
      if (const ReadFailure* failure = std::get_if<ReadFailure>(&year)) return *failure;
      years[i] = std::get<int>(year);
    }
    if (years[1] < years[0]) return Failure(texts::YearsReversed);
    // Both ends count, so a difference of MostFeedYears would already be one year too many. The
    // reversed case is refused first, which keeps the difference from being negative.
    if (years[1] - years[0] >= MostFeedYears) return Failure(texts::TooManyYears);
    target.years = FeedYears{years[0], years[1]};
  }
  return target;
}

// The answer a path names with the query keys it takes, or none for an unknown path.
struct PathReading {
  ReadRequest read;
  std::set<std::string_view> keys;
};

// A known path with a bad value still returns a reading, with the failure inside it; only an
// unknown path returns none. Read relies on this to tell 404 from 400 and to check the method and
// query before reporting the bad value.
std::optional<PathReading> ReadPath(std::string_view path, const Query& query) {
  if (path == "/") return PathReading{Target{}, {}};
  if (path == "/anniversaries.ics") {
    Target feed;
    feed.answer = Answer::AnniversaryFeed;
    return PathReading{feed, {AnniversaryKey, "next-day", "ordinary-month"}};
  }
  if (path == "/anniversaries") {
    Target page;
    page.answer = Answer::AnniversaryPage;
    return PathReading{page, {AnniversaryKey, "next-day", "ordinary-month", "name", "month", "day", "leap"}};
  }
  if (path == "/calendar.ics") {
    Target feed;
    feed.answer = Answer::Feed;
    return PathReading{feed, {"feeds", "month-starts", "from", "to"}};
  }
  const std::vector<std::string_view> s = Segments(path);
  auto yearTarget = [](std::string_view text, Answer answer) -> ReadRequest {
    const auto year = YearIn(text, false);
    if (const ReadFailure* failure = std::get_if<ReadFailure>(&year)) return *failure;
    Target target;
    target.answer = answer;
    target.year = std::get<int>(year);
    return target;
  };
  if (s.size() >= 2 && s[0] == "api") {
    if (s[1] == "year" && s.size() == 3) return PathReading{yearTarget(s[2], Answer::YearJson), {}};
    // The date as ISO 8601 writes it: a sign only for a year before 0.
    if (s[1] == "date" && s.size() == 3 && !s[2].starts_with('+')) {
      const std::optional<command::DateWord> date = command::ParseIsoDate(std::string(s[2]));
      if (!date) return PathReading{Failure(texts::NotADate, s[2]), {}};
      // The parsed year goes back through the year check as text, so a well-formed date outside
      // the almanac's range gets the same refusal as a year there.
      ReadRequest read = yearTarget(std::to_string(date->year), Answer::DayJson);
      if (Target* target = std::get_if<Target>(&read)) {
        target->month = date->month;
        target->day = date->day;
      }
      return PathReading{read, {}};
    }
    if (s[1] == "lunar" && s.size() == 5) {
      ReadRequest read = yearTarget(s[2], Answer::LunarJson);
      if (Target* target = std::get_if<Target>(&read)) {
        const std::optional<int> month = Number(s[3], false), day = Number(s[4], false);
        // A month or day out of range is a lunar date that does not exist.
        if (!month || !day) return PathReading{ReadFailure{400, Refusal::LunarDateMissing, {}}, {"leap"}};
        target->month = *month;
        target->day = *day;
        if (auto failure = Flag(query, "leap", target->leap)) return PathReading{*failure, {"leap"}};
      }
      return PathReading{read, {"leap"}};
    }
    return std::nullopt;
  }
  if ((s.size() == 1 || s.size() == 2) && AllDigits(s[0], true)) {
    if (s.size() == 1) return PathReading{yearTarget(s[0], Answer::YearPage), {}};
    // "/2027/2" and "/2027/02" both mean February. Three digits make an unknown path, while
    // "/2027/13" is a known one with a month that does not exist.
    if (!AllDigits(s[1], false) || s[1].size() > 2) return std::nullopt;
    ReadRequest read = yearTarget(s[0], Answer::MonthPage);
    if (Target* target = std::get_if<Target>(&read)) {
      // The dereference relies on the check above, which leaves one or two digits and no sign.
      target->month = *Number(s[1], false);
      if (target->month < 1 || target->month > 12) return PathReading{ReadFailure{400, Refusal::GregorianDateMissing, {}}, {}};
    }
    return PathReading{read, {}};
  }
  return std::nullopt;
}

}  // namespace

std::optional<ICalendarFeeds> FeedsNamed(std::string_view list, bool monthStartsOnly) {
  // Starts with every feed off and turns on those named, so naming one twice changes nothing. An
  // empty name is unknown, which refuses an empty list, "lunar,,terms" and a trailing comma.
  ICalendarFeeds feeds{false, false, false, false, monthStartsOnly};
  std::size_t start = 0;
  while (true) {
    std::size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    const std::string_view name = list.substr(start, end - start);
    if (name == "lunar") feeds.lunarDays = true;
    else if (name == "terms") feeds.terms = true;
    else if (name == "phases") feeds.phases = true;
    else if (name == "holidays") feeds.holidays = true;
    else return std::nullopt;
    if (end == list.size()) return feeds;
    start = end + 1;
  }
}

// Looks at the prefix alone, so it also holds for paths under "/api/" that Read refuses.
bool AnswersWithJson(std::string_view path) { return path.starts_with("/api/"); }

ReadRequest Read(const Request& request) {
  if (!IsCleanText(request.path) || request.path.empty() || request.path[0] != '/') {
    return Failure(texts::BadEncoding);
  }
  if (HasDotSegment(request.path)) return Failure(texts::DotSegment);
  const Query query{request.query};
  std::optional<PathReading> reading = ReadPath(request.path, query);
  if (!reading) return ReadFailure{404, Refusal::None, std::string(texts::NotFound)};
  if (request.method != "GET" && request.method != "HEAD") {
    return ReadFailure{405, Refusal::None, std::string(texts::MethodNotAllowed)};
  }
  // Comes before the path's own failure: "/api/year/abc?x=1" is refused for the unknown key x, not
  // for the year.
  if (auto failure = CheckQuery(request, reading->keys)) return *failure;
  if (Target* target = std::get_if<Target>(&reading->read)) {
    // Only the placeholder's `answer` is used; the full target is built anew from the query.
    if (target->answer == Answer::Feed) return ReadFeed(query);
    if (target->answer == Answer::AnniversaryFeed || target->answer == Answer::AnniversaryPage) {
      return ReadAnniversaries(request, query, target->answer);
    }
  }
  return reading->read;
}

}  // namespace tavoli::server
