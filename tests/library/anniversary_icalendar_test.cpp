// Anniversaries as calendar files: the events of each occurrence, their UIDs, names written as
// text, and the recurrence rule for clients that expand Chinese-calendar rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "tavoli/tavoli.h"

namespace {

using namespace std::chrono;
using tavoli::Calendar;
using tavoli::NamedAnniversary;
using tavoli::Refusal;

// A fixed time stamp keeps the files independent of the clock.
const sys_seconds Stamp = sys_days{2027y / January / 4} + 1h;

// The entry reads name:month:day, with an optional :leap. A failed parse is reported and gives an
// empty anniversary, since the result holds no value to dereference.
NamedAnniversary Entry(const std::string& text, tavoli::AnniversaryRule rule = {}) {
  const auto parsed = tavoli::ParseNamedAnniversary(text, rule);
  EXPECT_TRUE(parsed.ok()) << text;
  return parsed.ok() ? *parsed : NamedAnniversary{};
}

// The content lines of a file, unfolded.
std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < file.size()) {
    const std::size_t end = file.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF";
    // Going on would add 2 to npos, which wraps round to 1, and the loop would start again near
    // the beginning without end.
    if (end == std::string::npos) break;
    const std::string line = file.substr(at, end - at);
    // A line that begins with a space continues the one before. Just that one space is removed, so
    // further spaces stay part of the value.
    if (!line.empty() && line[0] == ' ' && !lines.empty()) {
      lines.back() += line.substr(1);
    } else {
      lines.push_back(line);
    }
    at = end + 2;
  }
  return lines;
}

// The colon is part of the match, so parameters belong in the name asked for: "DTSTART" alone does
// not find "DTSTART;VALUE=DATE:20270605".
std::vector<std::string> ValuesOf(const std::vector<std::string>& lines, const std::string& property) {
  std::vector<std::string> values;
  for (const std::string& line : lines) {
    if (line.starts_with(property + ":")) values.push_back(line.substr(property.size() + 1));
  }
  return values;
}

TEST(LibraryAnniversaryFile, OneEventForEachOccurrence) {
  const Calendar calendar;
  const std::vector<NamedAnniversary> list = {Entry("媽媽生日:8:15"), Entry("祖母忌日:5:1:leap"), Entry("媽媽生日:8:15")};
  const auto file = tavoli::AnniversaryICalendar(calendar, list, 2027, 2028, Stamp);
  ASSERT_TRUE(file.ok()) << file.text();
  const std::vector<std::string> lines = Lines(*file);
  // The entry given twice is written once.
  EXPECT_EQ(ValuesOf(lines, "BEGIN").size(), 1u + 4u);
  // Two distinct entries over two years make four events. They come in date order, not in list
  // order: the fifth month precedes the eighth although 媽媽生日 is listed first.
  EXPECT_EQ(ValuesOf(lines, "SUMMARY"),
            (std::vector<std::string>{"祖母忌日 (農曆閏五月初一)", "媽媽生日 (農曆八月十五)", "祖母忌日 (農曆閏五月初一)",
                                      "媽媽生日 (農曆八月十五)"}));
  // 2027 has no leap fifth month, so the leap entry falls on the ordinary one, 5 June. 2028 has
  // one, and the entry falls in it, on 23 June.
  EXPECT_EQ(ValuesOf(lines, "DTSTART;VALUE=DATE"),
            (std::vector<std::string>{"20270605", "20270915", "20280623", "20281003"}));
  const std::vector<std::string> descriptions = ValuesOf(lines, "DESCRIPTION");
  ASSERT_EQ(descriptions.size(), 4u);
  EXPECT_EQ(descriptions[0], "農曆丁未年五月初一，該年沒有閏五月");
  EXPECT_EQ(descriptions[2], "農曆戊申年閏五月初一");
  EXPECT_EQ(ValuesOf(lines, "X-WR-CALNAME"), std::vector<std::string>{"Tavoli 農曆紀念日 2027-2028"});
  // Each UID once; the same occurrence has the same UID in a file of other years.
  std::vector<std::string> uids = ValuesOf(lines, "UID");
  // std::unique finds only neighbouring duplicates, hence the sort. It loses the file order, so
  // the UIDs are read afresh below for comparison by position.
  std::sort(uids.begin(), uids.end());
  EXPECT_EQ(std::unique(uids.begin(), uids.end()), uids.end());
  const std::vector<std::string> later = ValuesOf(Lines(*tavoli::AnniversaryICalendar(calendar, list, 2028, 2030, Stamp)), "UID");
  const std::vector<std::string> earlier = ValuesOf(lines, "UID");
  // The later file starts with 2028, so its events 0 and 1 are events 2 and 3 of the file that
  // starts with 2027.
  EXPECT_EQ(later[0], earlier[2]);
  EXPECT_EQ(later[1], earlier[3]);
  // Under another rule the occurrences move but keep their UIDs, so a newer file replaces them.
  const std::vector<NamedAnniversary> ordinary = {Entry("祖母忌日:5:1:leap", {false, true})};
  const std::vector<std::string> moved = Lines(*tavoli::AnniversaryICalendar(calendar, ordinary, 2028, 2028, Stamp));
  EXPECT_EQ(ValuesOf(moved, "UID"), std::vector<std::string>{earlier[2]});
  // With the second flag set, the entry keeps to the ordinary fifth month even in 2028: 24 May
  // instead of 23 June.
  EXPECT_EQ(ValuesOf(moved, "DTSTART;VALUE=DATE"), std::vector<std::string>{"20280524"});
}

TEST(LibraryAnniversaryFile, NamesAreTextAndAddNoProperty) {
  const Calendar calendar;
  // Parsed from a valid entry for its month and day; the name is then replaced directly.
  NamedAnniversary tricky = Entry("a,b;c\\d:8:15");
  // Given directly, not through an entry: also a byte that opens no UTF-8 character.
  tricky.name = "a,b;c\\d\nDTSTART:19990101\r\nX-EVIL:1\rE\x01" "F\xff";
  const std::vector<NamedAnniversary> list = {tricky};
  // Both writers must treat the name alike, so each gets the same checks.
  for (const bool rscale : {false, true}) {
    SCOPED_TRACE(rscale ? "rscale" : "dated");
    const auto file = rscale ? tavoli::AnniversaryRscaleICalendar(calendar, list, 2027, Stamp)
                             : tavoli::AnniversaryICalendar(calendar, list, 2027, 2027, Stamp);
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(file->find('\x01'), std::string::npos);
    const std::vector<std::string> lines = Lines(*file);
    // Comma, semicolon and backslash gain a backslash. LF, CR LF and a lone CR each become one
    // written \n, the control byte 01 is dropped, and the byte FF becomes U+FFFD.
    EXPECT_EQ(ValuesOf(lines, "SUMMARY"),
              std::vector<std::string>{"a\\,b\\;c\\\\d\\nDTSTART:19990101\\nX-EVIL:1\\nEF\uFFFD (農曆八月十五)"});
    EXPECT_TRUE(ValuesOf(lines, "X-EVIL").empty());
    // The DTSTART inside the name stays text, so the event's own is the only one.
    EXPECT_EQ(ValuesOf(lines, "DTSTART;VALUE=DATE").size(), 1u);
    for (const std::string& line : lines) EXPECT_EQ(line.find('\r'), std::string::npos);
  }
}

TEST(LibraryAnniversaryFile, BesideTheAlmanacsFeeds) {
  const Calendar calendar;
  const std::vector<NamedAnniversary> list = {Entry("媽媽生日:8:15")};
  tavoli::ICalendarFeeds feeds;
  // Only the fourth feed is switched on; 中秋節 among the summaries below comes from it.
  feeds = {false, false, false, true, false};
  const auto both = tavoli::AnniversaryICalendar(calendar, list, 2027, 2027, Stamp, feeds);
  ASSERT_TRUE(both.ok());
  const auto holidays = tavoli::ICalendarOfYears(2027, 2027, feeds, Stamp);
  const std::vector<std::string> lines = Lines(*both);
  const std::vector<std::string> summaries = ValuesOf(lines, "SUMMARY");
  // The feed alone gives the base count, and the single anniversary adds one event.
  EXPECT_EQ(summaries.size(), ValuesOf(Lines(*holidays), "SUMMARY").size() + 1);
  EXPECT_NE(std::find(summaries.begin(), summaries.end(), "中秋節"), summaries.end());
  EXPECT_EQ(summaries.back(), "媽媽生日 (農曆八月十五)");
  // With a feed included, the calendar name drops 紀念日, and a range of one year is written as a
  // single year.
  EXPECT_EQ(ValuesOf(lines, "X-WR-CALNAME"), std::vector<std::string>{"Tavoli 農曆 2027"});
}

TEST(LibraryAnniversaryFile, RecurrenceRulesOfTheChineseCalendar) {
  const Calendar calendar;
  const std::vector<NamedAnniversary> list = {
      Entry("中秋:8:15"), Entry("祖母忌日:5:1:leap"), Entry("平月:5:1:leap", {false, true}),
      Entry("月尾:8:30", {true, false}), Entry("閏月小:5:29:leap", {true, false})};
  const auto file = tavoli::AnniversaryRscaleICalendar(calendar, list, 2027, Stamp);
  ASSERT_TRUE(file.ok()) << file.text();
  const std::vector<std::string> lines = Lines(*file);
  // The first flag moves a missing day 30 to the next day, which needs SKIP=FORWARD. Day 29 exists
  // in every lunar month, so there the flag changes nothing and BACKWARD remains, which takes a
  // missing leap month back to the ordinary fifth.
  EXPECT_EQ(ValuesOf(lines, "RRULE"),
            (std::vector<std::string>{"RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=BACKWARD",
                                      "RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=5L;BYMONTHDAY=1;SKIP=BACKWARD",
                                      "RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=5;BYMONTHDAY=1;SKIP=BACKWARD",
                                      "RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=30;SKIP=FORWARD",
                                      "RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=5L;BYMONTHDAY=29;SKIP=BACKWARD"}));
  // Each starts on its first occurrence of 2027.
  EXPECT_EQ(ValuesOf(lines, "DTSTART;VALUE=DATE"),
            (std::vector<std::string>{"20270915", "20270605", "20270605", "20270930", "20270703"}));
  // 閏月三十 moved to the next day is no rule RFC 7529 can write.
  const std::vector<NamedAnniversary> inexpressible = {Entry("x:5:30:leap", {true, false})};
  // One rule has one SKIP: the missing leap month needs BACKWARD, the missing day 30 needs
  // FORWARD, so the entry is refused rather than written wrongly.
  EXPECT_EQ(tavoli::AnniversaryRscaleICalendar(calendar, inexpressible, 2027, Stamp).refusal(),
            Refusal::RscaleRuleInexpressible);
}

TEST(LibraryAnniversaryFile, YearsAFileCannotHold) {
  const Calendar calendar;
  const std::vector<NamedAnniversary> list = {Entry("x:1:1")};
  // Refused are a range from year 1, a range reaching 9999, and a first year after the last.
  for (const auto& [first, last] : {std::pair{1, 3}, {9998, 9999}, {2000, 1999}}) {
    EXPECT_EQ(tavoli::AnniversaryICalendar(calendar, list, first, last, Stamp).refusal(),
              Refusal::ICalendarYearOutOfRange);
  }
  EXPECT_EQ(tavoli::AnniversaryRscaleICalendar(calendar, list, 9999, Stamp).refusal(), Refusal::ICalendarYearOutOfRange);
  // Year 2 is accepted as a first year, which sets the lower limit right after the refused year 1.
  EXPECT_TRUE(tavoli::AnniversaryICalendar(calendar, list, 2, 4, Stamp).ok());
}

}  // namespace
