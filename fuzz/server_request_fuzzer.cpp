// tavoli serve's request reading: a request target ("/path?key=value&…") taken apart as the HTTP
// library does (the query at '?', its pairs at '&' and '=', '+' as a blank), every part
// percent-decoded by the server's own decoder, then read into what it asks for; and the two
// request headers the answers depend on. Input: the target, then a line of Accept-Encoding and
// one of If-None-Match; the first byte picks the method.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "server/percent_decoding.h"
#include "server/request_headers.h"
#include "server/request_reading.h"
#include "tavoli/dates.h"

namespace {

using namespace tavoli;
using namespace tavoli::server;

// Takes its own copy because the decoder writes over the text and returns the new length, to which
// resize then cuts it.
std::string Decoded(std::string text) {
  const std::size_t before = text.size();
  text.resize(DecodePercentInPlace(text.data(), text.size()));
  fuzz::Check(text.size() <= before, "decoding never lengthens the text");
  fuzz::Check(text.find('\0') == std::string::npos, "no NUL survives decoding", fuzz::Hex(text));
  // Checked in one direction only: a text that is not clean may hold the byte or be unclean for
  // another reason.
  if (IsCleanText(text)) fuzz::Check(text.find(RejectedByte) == std::string::npos, "the rejected byte is never clean text");
  return text;
}

// Cuts the next line off rest, without its '\n'. The last line may lack one: it is then taken
// whole and rest becomes empty, so further calls give empty lines. The order of calls decides
// which part of the input is which.
std::string_view Line(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  return line;
}

// Holds for requests that Read accepted; what each answer needs comes first, then what all of them
// share.
void CheckTarget(const Target& t, const Request& request) {
  switch (t.answer) {
    case Answer::Feed:
      if (t.years) {
        fuzz::Check(t.years->first >= FirstICalendarYear && t.years->last <= LastICalendarYear, "a feed's years in range");
        // Both ends count, so a difference of MostFeedYears - 1 is the longest span allowed.
        fuzz::Check(t.years->first <= t.years->last && t.years->last - t.years->first < MostFeedYears, "a feed's span");
      }
      break;
    case Answer::MonthPage:
      fuzz::Check(t.month >= 1 && t.month <= 12, "a month page's month");
      [[fallthrough]];
    case Answer::YearPage:
    case Answer::YearJson:
    case Answer::DayJson:
    case Answer::LunarJson:
      fuzz::Check(t.year >= FirstYear && t.year <= LastYear, "a year in range", request.path);
      break;
    case Answer::AnniversaryFeed:
      fuzz::Check(!t.anniversaries.empty(), "a feed of anniversaries has one at least");
      // The page shares the limits below but may have an empty list, which a feed may not.
      [[fallthrough]];
    case Answer::AnniversaryPage:
      fuzz::Check(t.anniversaries.size() <= MostAnniversaries, "at most 50 anniversaries");
      for (const std::string& entry : t.anniversaries) fuzz::Check(IsCleanText(entry), "an anniversary is clean text");
      break;
    case Answer::Home:
      fuzz::Check(request.path == "/", "the home page is /");
      break;
  }
  fuzz::Check(request.method == "GET" || request.method == "HEAD", "only GET and HEAD are answered");
  fuzz::Check(IsCleanText(request.path) && !HasDotSegment(request.path), "an answered path is clean");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static constexpr const char* Methods[] = {"GET", "HEAD", "POST", "OPTIONS"};
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  Request request;
  request.method = Methods[data[0] % 4];
  const std::string_view target = Line(rest);
  const std::string_view acceptEncoding = Line(rest);
  const std::string_view ifNoneMatch = Line(rest);

  // The target is split before anything is decoded, so an encoded "%3F" stays in the path and an
  // encoded "%26" stays in its key or value.
  const std::size_t question = target.find('?');
  request.path = Decoded(std::string(target.substr(0, question)));
  if (question != std::string_view::npos) {
    std::string_view query = target.substr(question + 1);
    // Pairs after the 64th are dropped, which bounds the work for one input.
    while (!query.empty() && request.query.size() < 64) {
      std::string_view pair = query.substr(0, query.find('&'));
      // The last pair has no '&' after it, and min keeps remove_prefix within the query. With
      // "a=1&b" the first round removes 4 characters and the second removes 1, not 2. An empty
      // pair still removes its '&', so the loop ends.
      query.remove_prefix(std::min(query.size(), pair.size() + 1));
      // Only the first '=' separates: "a=b=c" gives "a" and "b=c", and "a" alone gives an empty
      // value.
      std::string key(pair.substr(0, pair.find('='))), value;
      if (pair.find('=') != std::string_view::npos) value = pair.substr(pair.find('=') + 1);
      // Done before percent-decoding, so that a plus sent as "%2B" is not turned into a blank.
      for (std::string* part : {&key, &value}) {
        for (char& c : *part) c = c == '+' ? ' ' : c;
      }
      request.query.emplace_back(Decoded(key), Decoded(value));
    }
  }
  const ReadRequest read = Read(request);
  if (const ReadFailure* failure = std::get_if<ReadFailure>(&read)) {
    fuzz::Check(failure->status == 400 || failure->status == 404 || failure->status == 405, "a failure is 400, 404 or 405");
    // Either a refusal is set and text is empty, or refusal is None and text says what went wrong;
    // both or neither fails.
    fuzz::Check((failure->refusal == Refusal::None) != failure->text.empty(), "a failure has one text");
  } else {
    CheckTarget(std::get<Target>(read), request);
  }

  // The result has no expected value here; the call only has to get through any header.
  AcceptsGzip(acceptEncoding);
  // A tag as the server makes them: no comma, quote or blank inside its quotes.
  std::string tag = "\"";
  // Building the tag from the header itself lets the two come close to each other: a header of
  // "abc", quotes included, gives exactly that tag.
  for (const char c : ifNoneMatch.substr(0, 40)) {
    if (c != ',' && c != '"' && c != ' ' && c != '\t') tag += c;
  }
  tag += '"';
  fuzz::Check(MatchesEntityTag("*", tag) && MatchesEntityTag("W/" + tag, tag), "* and a weak form of the tag match");
  // The header may or may not name the tag, so only the reading is exercised and the result is
  // dropped.
  MatchesEntityTag(ifNoneMatch, tag);
  return 0;
}
