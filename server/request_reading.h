#pragma once
// A request read into what it asks for: which page, feed or JSON answer, with its numbers and
// options, or why it cannot be answered. Only the form is read here; whether a date exists is
// the almanac's to say. Keeps no state: any thread may call it at any time.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "tavoli/icalendar.h"
#include "tavoli/result.h"

namespace tavoli::server {

// The request as the HTTP library hands it over: the path and the query's keys and values
// already percent-decoded (DecodePercentInPlace), in the order given.
struct Request {
  std::string method;
  std::string path;
  std::vector<std::pair<std::string, std::string>> query;
};

enum class Answer {
  Home,         // "/": today
  MonthPage,    // "/2027/02"
  YearPage,     // "/2027"
  Feed,         // "/calendar.ics"
  DayJson,      // "/api/date/2027-02-06"
  LunarJson,    // "/api/lunar/2027/1/1?leap=0"
  YearJson,     // "/api/year/2027"
  AnniversaryFeed,  // "/anniversaries.ics?e=媽媽生日:8:15&e=…"
  AnniversaryPage,  // "/anniversaries": the form that builds that link
};

// The years of a feed: a rolling window around today when the query names none.
struct FeedYears {
  int first = 0;
  int last = 0;
};

struct Target {
  Answer answer = Answer::Home;
  int year = 0;
  int month = 0;
  int day = 0;
  bool leap = false;
  std::optional<FeedYears> years;  // of a feed; none: the rolling window
  ICalendarFeeds feeds;            // of a feed
  bool feedsChosen = false;        // feeds= was given
  // Of the anniversaries: each "NAME:MONTH:DAY[:leap]" as given (the page's form adds one), and
  // the rule's options.
  std::vector<std::string> anniversaries;
  bool nextDay = false;
  bool ordinaryMonth = false;
};

// A request that gets no answer but its refusal: 400 with the library's text (refusal) or ours.
struct ReadFailure {
  int status = 400;
  Refusal refusal = Refusal::None;
  std::string text;  // when refusal is None
};

using ReadRequest = std::variant<Target, ReadFailure>;

// The most years one feed request may ask for.
inline constexpr int MostFeedYears = 10;
// The most anniversaries one request may hold, and the longest name of one, in characters.
inline constexpr std::size_t MostAnniversaries = 50;
inline constexpr std::size_t LongestAnniversaryName = 60;

ReadRequest Read(const Request& request);

// Whether failures on this path are answered as JSON rather than as a page.
bool AnswersWithJson(std::string_view path);

// The feeds of "lunar,terms,phases,holidays" (any of them, in any order), or none.
std::optional<ICalendarFeeds> FeedsNamed(std::string_view list, bool monthStartsOnly);

}  // namespace tavoli::server
