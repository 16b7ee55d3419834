// The iCalendar form of the almanac: folding, escaping, the calendar iCalendar counts days in, and
// the events of a compiled year. The command's tests read whole files with two parsers.
#include "almanac/icalendar.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/compiled_years.h"

namespace tavoli {
namespace {

using testing::CompiledYear;

TEST(ICalendarTest, LinesFoldAt75OctetsWithoutSplittingACharacter) {
  const std::string ascii(160, 'a');
  std::string han = "DESCRIPTION:";
  for (int i = 0; i < 40; ++i) han += "閏";  // three octets each
  // Bytes that are no UTF-8 (stray continuation bytes) still fold, at the limit.
  const std::string stray(100, '\x80');
  for (const std::string& line : {std::string("SHORT:x"), ascii, han, stray}) {
    const std::string folded = FoldedContentLine(line);
    ASSERT_TRUE(folded.ends_with("\r\n")) << line;
    std::string unfolded;
    size_t start = 0;
    while (start < folded.size()) {
      const size_t end = folded.find("\r\n", start);
      const std::string physical = folded.substr(start, end - start);
      EXPECT_LE(physical.size(), 75u);
      // A continuation begins with its blank and then the first octet of a character.
      const std::string content = start == 0 ? physical : physical.substr(1);
      if (start > 0) {
        EXPECT_EQ(physical[0], ' ');
      }
      if (!content.empty() && line != stray) {
        EXPECT_NE(static_cast<unsigned char>(content[0]) & 0xC0, 0x80);
      }
      unfolded += content;
      start = end + 2;
    }
    EXPECT_EQ(unfolded, line);
  }
  EXPECT_EQ(FoldedContentLine(std::string(75, 'a')), std::string(75, 'a') + "\r\n");
  EXPECT_EQ(FoldedContentLine(std::string(76, 'a')), std::string(75, 'a') + "\r\n a\r\n");
}

TEST(ICalendarTest, TextValuesEscapeTheirSeparators) {
  EXPECT_EQ(EscapedText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
  EXPECT_EQ(EscapedText("閏五月初一"), "閏五月初一");
}

TEST(ICalendarTest, DaysAreCountedInTheProlepticGregorianCalendar) {
  const struct {
    long long dayNumber;
    CalendarDate date;
  } cases[] = {
      {2451545, {2000, 1, 1}},
      {2299161, {1582, 10, 15}},  // the first Gregorian day
      {2299160, {1582, 10, 14}},  // the Julian 4 October 1582
      {1721426, {1, 1, 1}},
      {1721424, {0, 12, 30}},     // the Julian 1 January of year 1
      {5373484, {9999, 12, 31}},
  };
  for (const auto& c : cases) EXPECT_EQ(ProlepticGregorianDate(c.dayNumber), c.date) << c.dayNumber;
}

TEST(ICalendarTest, TheEventsOfAYear) {
  const std::vector<CalendarEvent> events = YearCalendarEvents(CompiledYear(1998), {});
  std::set<std::string> uids;
  for (const CalendarEvent& e : events) EXPECT_TRUE(uids.insert(e.uid).second) << e.uid;
  auto find = [&](const std::string& uid) {
    for (const CalendarEvent& e : events) {
      if (e.uid == uid) return e;
    }
    ADD_FAILURE() << uid;
    return CalendarEvent{};
  };
  const CalendarEvent leap = find("19980624-lunar@tavoli");
  EXPECT_TRUE(leap.allDay);
  EXPECT_EQ(ProlepticGregorianDate(leap.day), (CalendarDate{1998, 6, 24}));
  EXPECT_EQ(leap.summary, "閏五月初一");
  EXPECT_EQ(leap.description, "農曆戊寅年閏五月初一 壬寅日");
  EXPECT_EQ(find("19980625-lunar@tavoli").summary, "初二");
  // 夏至 at 22:02 HKT is 14:02 UTC.
  const CalendarEvent solstice = find("1998-term-12@tavoli");
  EXPECT_FALSE(solstice.allDay);
  EXPECT_EQ(solstice.utcMinute, 14 * 60 + 2);
  EXPECT_EQ(solstice.summary, "夏至 (香港時間 22:02)");
  EXPECT_EQ(find("19981225-holiday-1@tavoli").summary, "聖誕節");

  // No holiday list before 1843; only 初一 with monthStartsOnly.
  CalendarFeeds feeds;
  feeds.monthStartsOnly = true;
  for (const CalendarEvent& e : YearCalendarEvents(CompiledYear(1800), feeds)) {
    EXPECT_EQ(e.uid.find("holiday"), std::string::npos);
    EXPECT_EQ(e.uid.find("festival"), std::string::npos);
    if (e.category == "農曆") {
      EXPECT_TRUE(e.summary.ends_with("初一")) << e.summary;
    }
  }
}

TEST(ICalendarTest, AnInstantBeforeEightInTheMorningFallsOnTheDayBeforeInUtc) {
  // 小寒 of 1999 is at 3:17 HKT on 6 January (in the 1998 record as term 25; in 1999's as term 1).
  const std::vector<CalendarEvent> events = YearCalendarEvents(CompiledYear(1999), {false, true, false, false});
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].uid, "1999-term-01@tavoli");
  EXPECT_EQ(ProlepticGregorianDate(events[0].day), (CalendarDate{1999, 1, 5}));
  EXPECT_EQ(events[0].utcMinute, 19 * 60 + 17);
}

}  // namespace
}  // namespace tavoli
