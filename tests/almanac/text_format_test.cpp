// The formatting helpers every almanac text is built with.
#include "almanac/text_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

namespace tavoli {
namespace {

// Pins the exact strings of the padding, year, date and time helpers, from single numbers up to
// blocks of lines cut or filled to a count. A width is a minimum: shorter text is filled with
// blanks or zeros, and longer text comes back whole. Expectations are literals, except for zero
// padding, where snprintf supplies them.
TEST(TextFormat, NumbersAreRightAlignedWithBlanksAndKeepTheirDigitsWhenTooLong) {
  struct Case {
    long long n;
    int width;
    const char* text;
  } cases[] = {{5, 2, " 5"}, {14, 2, "14"}, {0, 2, " 0"}, {-3, 2, "-3"}, {1998, 4, "1998"},
               {104, 4, " 104"}, {11000, 4, "11000"}, {7, 0, "7"}, {-103, 0, "-103"}, {1, 6, "     1"}};
  for (const Case& c : cases) EXPECT_EQ(RightAligned(c.n, c.width), c.text) << c.n << " in " << c.width;
}

TEST(TextFormat, ZeroPaddedWritesWhatPrintfWrites) {
  const long long numbers[] = {0, 5, 14, 624, 1998, 11000, -1, -5, -103, LLONG_MIN, LLONG_MAX};
  for (const long long n : numbers) {
    // LLONG_MIN takes 20 characters, so width 25 pads even the longest number. The zeros go
    // between sign and digits: -5 in width 3 is -05.
    for (const int width : {0, 1, 2, 3, 4, 6, 25}) {
      char expected[64];
      std::snprintf(expected, sizeof expected, "%0*lld", width, n);
      EXPECT_EQ(ZeroPadded(n, width), expected) << n << " in " << width;
    }
  }
}

TEST(TextFormat, PaddingCountsChineseCharactersAsTwoBytes) {
  EXPECT_EQ(PadToWidth("勞動節", 10), "勞動節    ");
  EXPECT_EQ(PadToWidth("a中", 4), "a中 ");
  // These 18 characters count as 36, already past 21, so nothing is added and nothing is cut.
  EXPECT_EQ(PadToWidth("八月份最後一個星期一為香港重光紀念日", 21), "八月份最後一個星期一為香港重光紀念日");
  EXPECT_EQ(PadLeftToWidth("正月", 6), "  正月");
  EXPECT_EQ(TrimLeadingBlanks("    五月"), "五月");
  EXPECT_EQ(TrimLeadingBlanks("  "), "");
  EXPECT_EQ(LastCharacter("星期三"), "三");
  EXPECT_EQ(LastCharacter("ab"), "b");
  EXPECT_EQ(LastCharacter(""), "");
}

TEST(TextFormat, EraYearFormsNameTheYearsBeforeTheEraFromOne) {
  EXPECT_EQ(EraYearText(1998), "公元 1998");
  EXPECT_EQ(EraYearText(1), "公元 1");
  // Year 0 directly precedes year 1, so the number shown is 1 - year: 0 gives 1 and -103 gives
  // 104.
  EXPECT_EQ(EraYearText(0), "公元前 1");
  EXPECT_EQ(EraYearText(-103), "公元前 104");
  EXPECT_EQ(EraYearText(-1, 4, 4), "公元前    2");
  EXPECT_EQ(EraYearText(843, 4, 4), "公元  843");
  EXPECT_EQ(EraYearText(11000, 5, 4), "公元 11000");
  EXPECT_EQ(EraName(1) + "|" + EraName(0), "公元|公元前");
  EXPECT_EQ(EraYearNumber(-103), 104);
  EXPECT_EQ(AdBcYearText(1998, 4, 4), "AD 1998");
  EXPECT_EQ(AdBcYearText(843, 4, 4), "AD  843");
  EXPECT_EQ(AdBcYearText(0, 4, 4), "   1 BC");
  EXPECT_EQ(AdBcYearText(-103, 4, 4), " 104 BC");
  EXPECT_EQ(AdBcYearText(-2636), "2637 BC");
}

TEST(TextFormat, DateAndTimeCellsUseBlanksNotZeros) {
  EXPECT_EQ(DayMonthText(5, 1), " 5/ 1");
  EXPECT_EQ(DateText(30, 12, 1997, 4), "30/12/1997");
  EXPECT_EQ(DateText(1, 1, 0, 2), " 1/ 1/ 0");
  EXPECT_EQ(TimeText(14, 5), "14: 5");
  EXPECT_EQ(TimeText(0, 56), " 0:56");
  // The 59.9 seconds must not round the minute up to 10:30.
  CalendarDateTime instant{{2000, 1, 1}, 10, 29, 59.9L};
  EXPECT_EQ(TimeText(instant), "10:29");
}

TEST(TextFormat, SecondsAreCutAndAMidnightStartsItsDay) {
  const JD day = DateToJD(1998, 5, 26);
  // A tenth of a second before midnight: rounding to whole seconds would carry the time into 27
  // May.
  const CalendarDateTime late = JDToDateTime(day + (23 * 3600 + 59 * 60 + 59.9L) / 86400);
  EXPECT_EQ(late.date, (CalendarDate{1998, 5, 26}));
  EXPECT_EQ(TimeWithSecondsText(late), "23:59:59");
  EXPECT_EQ(DayStartJD(day + (23 * 3600 + 59 * 60 + 59.9L) / 86400), day);
  const CalendarDateTime midnight = JDToDateTime(day);
  EXPECT_EQ(midnight.date, (CalendarDate{1998, 5, 26}));
  EXPECT_EQ(TimeWithSecondsText(midnight), " 0: 0: 0");
  // The seconds left after the cut minutes may stray a hair outside 0..59.
  EXPECT_EQ(TimeWithSecondsText({{1998, 5, 26}, 6, 6, -0.0001L}), " 6: 6: 0");
  // Held at 59 instead of carried, since the minute has already been settled as 6.
  EXPECT_EQ(TimeWithSecondsText({{1998, 5, 26}, 6, 6, 60.0001L}), " 6: 6:59");
  // Before the Gregorian reform the date is Julian.
  EXPECT_EQ(JDToDateTime(DateToJD(1582, 10, 4) + 0.5L).date, (CalendarDate{1582, 10, 4}));
  // Day numbers run on without a gap while the calendar skips ten dates, so 4 October is followed
  // by the 15th.
  EXPECT_EQ(JDToDateTime(DateToJD(1582, 10, 4) + 1).date, (CalendarDate{1582, 10, 15}));
}

TEST(TextFormat, FirstLinesCutsAndFillsWithEmptyLines) {
  TextLines three = {"a", "b", "c"};
  EXPECT_EQ(FirstLines(three, 2), (TextLines{"a", "b"}));
  EXPECT_EQ(FirstLines(three, 5), (TextLines{"a", "b", "c", "", ""}));
}

}  // namespace
}  // namespace tavoli
