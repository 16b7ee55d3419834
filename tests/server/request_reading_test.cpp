// What a request asks for, read from its path and query, and what it is refused for.
#include "server/request_reading.h"

#include <gtest/gtest.h>

#include <cstring>

#include "server/percent_decoding.h"

namespace tavoli::server {
namespace {

// Checks percent decoding, the search for dot segments, and how Read turns a method, path and
// query into a Target or a ReadFailure. The decoding tests go through a helper that cuts the
// string to the length the in-place decoder returns. The reading tests build a Request by hand
// from plain bytes, not escapes, and take the Target out of the variant with std::get, which
// throws on a refusal and so fails the test. A final table pins the status, the refusal and the
// presence of text for requests that must be turned down.
std::string Decoded(std::string text) {
  text.resize(DecodePercentInPlace(text.data(), text.size()));
  return text;
}

TEST(PercentDecoding, DecodesEscapesAndMarksWhatIsNeverText) {
  const struct {
    const char* raw;
    bool clean;  // valid UTF-8 without control characters once decoded
  } cases[] = {
      {"/2027/02", true},
      {"%E6%AD%A3%E6%9C%88", true},        // 正月
      {"a%2Fb", true},
      {"%00", false},                      // NUL
      {"abc%", false},                     // a broken escape
      {"%4", false},
      {"%zz", false},
      {"%C0%AF", false},                   // an overlong '/'
      {"%ED%A0%80", false},                // a surrogate
      {"%F4%90%80%80", false},             // past U+10FFFF
      {"%E6%AD", false},                   // a sequence cut short
      {"%FF", false},
      {"%0A", false},                      // a line break
      {"%7F", false},
      {"%F0%9F%8C%95", true},              // 🌕
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    // The decoder hands back just a length, so a broken escape such as "abc%" must show in the
    // decoded bytes themselves, as text that IsCleanText turns down.
    EXPECT_EQ(IsCleanText(Decoded(c.raw)), c.clean);
  }
  EXPECT_EQ(Decoded("%E6%AD%A3%E6%9C%88"), "正月");
  // Hex digits count in either case: the eight characters shrink to four, %2f becoming '/' and %41
  // 'A'.
  EXPECT_EQ(Decoded("a%2fb%41"), "a/bA");
}

TEST(PercentDecoding, FindsDotSegments) {
  // A segment counts when the whole of it is "." or "..", also at the end of the path with no
  // slash after it.
  for (const char* path : {"/..", "/../etc/passwd", "/2027/../x", "/./2027", "/2027/."}) {
    EXPECT_TRUE(HasDotSegment(path)) << path;
  }
  // Three dots, dots inside a name and a leading dot are ordinary names.
  for (const char* path : {"/", "/2027/02", "/...", "/a..b", "/.hidden"}) EXPECT_FALSE(HasDotSegment(path)) << path;
}

// The query is a list of pairs, not a map, so that a test can repeat a key and rely on the order.
Request Get(std::string path, std::vector<std::pair<std::string, std::string>> query = {}) {
  return {"GET", std::move(path), std::move(query)};
}

TEST(RequestReading, ReadsEveryAnswer) {
  const Target home = std::get<Target>(Read(Get("/")));
  EXPECT_EQ(home.answer, Answer::Home);
  const Target month = std::get<Target>(Read(Get("/2027/02")));
  EXPECT_EQ(month.answer, Answer::MonthPage);
  EXPECT_EQ(month.year, 2027);
  EXPECT_EQ(month.month, 2);
  // The minus sign belongs to the year. -103 is still read, while the table of refusals has -104
  // out of range.
  const Target negative = std::get<Target>(Read(Get("/-103/3")));
  EXPECT_EQ(negative.year, -103);
  // 11000 is the upper end of the years; 11001 is refused below.
  EXPECT_EQ(std::get<Target>(Read(Get("/11000"))).answer, Answer::YearPage);
  const Target day = std::get<Target>(Read(Get("/api/date/1998-06-24")));
  EXPECT_EQ(day.answer, Answer::DayJson);
  // Packs the three fields into one number: 19980000 + 600 + 24.
  EXPECT_EQ(day.year * 10000 + day.month * 100 + day.day, 19980624);
  const Target lunar = std::get<Target>(Read(Get("/api/lunar/1998/5/1", {{"leap", "1"}})));
  EXPECT_EQ(lunar.answer, Answer::LunarJson);
  EXPECT_TRUE(lunar.leap);
  // HEAD is read as GET is, whereas POST and DELETE end in 405.
  EXPECT_EQ(std::get<Target>(Read({"HEAD", "/api/year/2027", {}})).answer, Answer::YearJson);
}

TEST(RequestReading, ReadsTheFeedsQuery) {
  const Target window = std::get<Target>(Read(Get("/calendar.ics")));
  EXPECT_EQ(window.answer, Answer::Feed);
  // Without from and to the years stay unset, which leaves the feed's span to whoever answers the
  // request.
  EXPECT_FALSE(window.years);
  EXPECT_TRUE(window.feeds.lunarDays && window.feeds.terms && window.feeds.phases && window.feeds.holidays);
  const Target chosen =
      std::get<Target>(Read(Get("/calendar.ics", {{"feeds", "terms,holidays"}, {"month-starts", "1"}, {"from", "2027"}})));
  EXPECT_FALSE(chosen.feeds.lunarDays || chosen.feeds.phases);
  EXPECT_TRUE(chosen.feeds.terms && chosen.feeds.holidays && chosen.feeds.monthStartsOnly);
  // Must stop the test here when the years are unset, as the next lines dereference them.
  ASSERT_TRUE(chosen.years);
  // A lone from stands for a single year, so first and last are both 2027.
  EXPECT_EQ(chosen.years->first, 2027);
  EXPECT_EQ(chosen.years->last, 2027);
  // Both ends count, so 2020 to 2029 is ten years; the table below has 2020 to 2030, eleven years,
  // refused.
  const Target ten = std::get<Target>(Read(Get("/calendar.ics", {{"from", "2020"}, {"to", "2029"}})));
  EXPECT_EQ(ten.years->last, 2029);
}

TEST(RequestReading, ReadsAnniversariesAndTheFormsOneMore) {
  const Target feed = std::get<Target>(Read(Get("/anniversaries.ics", {{"e", "媽媽生日:8:15"}, {"e", "x:5:1:leap"}, {"next-day", "1"}})));
  EXPECT_EQ(feed.answer, Answer::AnniversaryFeed);
  // Repeated e values are all kept, in the order of the query.
  EXPECT_EQ(feed.anniversaries, (std::vector<std::string>{"媽媽生日:8:15", "x:5:1:leap"}));
  EXPECT_TRUE(feed.nextDay);
  EXPECT_FALSE(feed.ordinaryMonth);
  // The form's separate fields are joined into one more entry behind those already in e: "b:c",
  // 12, 30 and a ticked leap give "b:c:12:30:leap". Here leap arrives as "on", not as the "1" the
  // lunar path takes.
  const Target form = std::get<Target>(
      Read(Get("/anniversaries", {{"e", "a:1:1"}, {"name", "b:c"}, {"month", "12"}, {"day", "30"}, {"leap", "on"}})));
  EXPECT_EQ(form.anniversaries, (std::vector<std::string>{"a:1:1", "b:c:12:30:leap"}));
  // The page may be opened with no entries at all; the feed without any is refused further down.
  EXPECT_TRUE(std::get<Target>(Read(Get("/anniversaries"))).anniversaries.empty());
  // The names' limit counts characters, not bytes; a colon in a name is the name's own.
  std::string sixty;
  // Each of these characters takes three bytes in UTF-8, so the name is 60 characters but 180
  // bytes long.
  for (int i = 0; i < 60; ++i) sixty += "名";
  EXPECT_TRUE(std::holds_alternative<Target>(Read(Get("/anniversaries.ics", {{"e", sixty + ":1:1"}}))));
  EXPECT_TRUE(std::holds_alternative<Target>(Read(Get("/anniversaries.ics", {{"e", sixty + ":1:1:leap"}}))));
  // One character more makes 61, and the entry is refused.
  EXPECT_TRUE(std::holds_alternative<ReadFailure>(Read(Get("/anniversaries.ics", {{"e", sixty + "名:1:1"}}))));
  // Fifty equal entries pass, so duplicates are neither refused nor a reason to fail.
  std::vector<std::pair<std::string, std::string>> fifty(50, {"e", "x:1:1"});
  EXPECT_TRUE(std::holds_alternative<Target>(Read(Get("/anniversaries.ics", fifty))));
  // The entry is well formed, which leaves the count of 51 as the reason for the refusal.
  fifty.emplace_back("e", "y:1:1");
  EXPECT_TRUE(std::holds_alternative<ReadFailure>(Read(Get("/anniversaries.ics", fifty))));
  EXPECT_TRUE(std::holds_alternative<ReadFailure>(Read(Get("/anniversaries.ics"))));
  EXPECT_TRUE(std::holds_alternative<ReadFailure>(Read(Get("/anniversaries", {{"name", "x"}, {"month", "五"}, {"day", "1"}}))));
}

TEST(RequestReading, RefusesWithTheRightStatusAndText) {
  // A path of no known shape gives 404, as with a trailing slash or a three-digit month. A path of
  // the right shape with an impossible value gives 400: "/2027/13" has a month's two digits but
  // names no month.
  const struct {
    Request request;
    int status;
    Refusal refusal;
  } cases[] = {
      {Get("/nothing"), 404, Refusal::None},
      {Get("/2027/02/"), 404, Refusal::None},
      {Get("/2027/123"), 404, Refusal::None},
      {Get("/api/date"), 404, Refusal::None},
      {Get("/calendar.ics/"), 404, Refusal::None},
      {{"POST", "/", {}}, 405, Refusal::None},
      {{"DELETE", "/calendar.ics", {}}, 405, Refusal::None},
      {Get("/../etc/passwd"), 400, Refusal::None},
      {Get("/\xFF"), 400, Refusal::None},
      {Get("/2027\x01"), 400, Refusal::None},
      {Get("/11001"), 400, Refusal::YearOutOfRange},
      {Get("/-104/1"), 400, Refusal::YearOutOfRange},
      {Get("/2027/13"), 400, Refusal::GregorianDateMissing},
      {Get("/2027/0"), 400, Refusal::GregorianDateMissing},
      {Get("/api/date/2027-2"), 400, Refusal::None},
      {Get("/api/date/99999-01-01"), 400, Refusal::YearOutOfRange},
      {Get("/api/lunar/2027/x/1"), 400, Refusal::LunarDateMissing},
      {Get("/api/lunar/2027/1/1", {{"leap", "yes"}}), 400, Refusal::None},
      {Get("/api/year/2027", {{"leap", "1"}}), 400, Refusal::None},
      {Get("/", {{"x", ""}}), 400, Refusal::None},
      {Get("/calendar.ics", {{"feeds", "lunar,moon"}}), 400, Refusal::None},
      {Get("/calendar.ics", {{"feeds", ""}}), 400, Refusal::None},
      {Get("/calendar.ics", {{"feeds", "lunar,"}}), 400, Refusal::None},
      {Get("/calendar.ics", {{"from", "1"}}), 400, Refusal::ICalendarYearOutOfRange},
      {Get("/calendar.ics", {{"to", "9999"}}), 400, Refusal::ICalendarYearOutOfRange},
      {Get("/calendar.ics", {{"from", "2027"}, {"to", "2026"}}), 400, Refusal::None},
      {Get("/calendar.ics", {{"from", "2020"}, {"to", "2030"}}), 400, Refusal::None},
      {Get("/calendar.ics", {{"from", "2027"}, {"from", "2028"}}), 400, Refusal::None},
      {Get("/calendar.ics", {{"from", "２０２７"}}), 400, Refusal::None},
      {Get("/calendar.ics", {{"month-starts", "2"}}), 400, Refusal::None},
      {Get("/calendar.ics", {{"feeds", "terms\xFF"}}), 400, Refusal::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request.method + " " + c.request.path);
    const ReadRequest read = Read(c.request);
    // Has to be an ASSERT, because std::get below would throw on a Target.
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(read));
    const ReadFailure& failure = std::get<ReadFailure>(read);
    EXPECT_EQ(failure.status, c.status);
    EXPECT_EQ(failure.refusal, c.refusal);
    // A failure carries either a refusal code or a text of its own, not both and not neither.
    EXPECT_EQ(failure.refusal == Refusal::None, !failure.text.empty());
  }
}

}  // namespace
}  // namespace tavoli::server
