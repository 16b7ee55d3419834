// The five conversion screens of the menu keys "1" to "5", on the in-memory screen.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/compiled_years.h"
#include "console/terminal/memory_console.h"
#include "console/screens/conversion_screens.h"

namespace tavoli {
namespace {

using testing::CompiledYear;

// Drives each conversion screen from a prepared script and checks what a user would have seen. A
// test queues typed lines and keys on a MemoryConsole, calls a Show function, which reads them
// until it leaves, and then inspects the screen images kept at the reads. The script must be
// complete before the call and end in something that leaves: Escape at a key prompt or an empty
// line at an input prompt. Rows and columns count from 1 and a Chinese character fills two
// columns, so expected blanks and colour positions depend on each other.
std::string Blanks(int n) { return std::string(n, ' '); }

// The screen as it waited at its key prompt (the last read showing `prompt`).
const ScreenImage& AtPrompt(const MemoryConsole& console, const char* prompt = "請按一鍵繼續 ( 'ESC' 離開 )") {
  const ScreenImage* shown = console.LastReadShowing(prompt);
  EXPECT_NE(shown, nullptr) << console.Screen().Dump();
  // The failed expectation above does not stop the test, so a reference is still needed; the
  // static image outlives the call, and the checks that follow fail on blank rows instead of
  // reading through null.
  static const ScreenImage empty;
  return shown != nullptr ? *shown : empty;
}

TEST(LunarToSolarScreen, FindsTheOrdinaryAndTheLeapMonth) {
  MemoryConsole console;
  console.TypeLine("5");
  console.TypeLine("1");
  console.PressKey(keycode::Escape);
  ShowLunarToSolar(console, CompiledYear(1998));
  // All three inputs have been used by now, yet this stays false: it turns true only when a screen
  // asks for more than the script holds.
  EXPECT_FALSE(console.ScriptExhausted());
  const ScreenImage& s = AtPrompt(console);
  EXPECT_EQ(s.RowText(1), "請輸入農曆日期:");
  EXPECT_EQ(s.RowText(2), "月 (按 'ENTER' 離開)5");
  EXPECT_EQ(s.RowText(3), "日 (按 'ENTER' 離開)1");
  const std::string heading = Blanks(8) + "         農曆日期                        公曆日期";
  const std::string weekdays = Blanks(41) + "周日     日   月     年";
  // Each matching month gets a block of its own, six rows apart: headings at 5 and 11, weekday
  // lines at 6 and 12, dates at 8 and 14.
  for (int row : {5, 11}) {
    EXPECT_EQ(s.RowText(row), heading);
    EXPECT_EQ(s.RowText(row + 1), weekdays);
    EXPECT_EQ(s.ColourAt(20, row), colour::Yellow);
  }
  EXPECT_EQ(s.RowText(8), Blanks(10) + "戊寅年    五月初一日癸酉" + Blanks(6) + "星期二    26    5   AD 1998");
  // The leap mark fills two of the four blanks of the ordinary row, so both rows keep their
  // columns. The dates agree as well: 26 May plus 29 days is 24 June, and 癸酉 plus 29 steps is 壬寅.
  EXPECT_EQ(s.RowText(14), Blanks(10) + "戊寅年閏  五月初一日壬寅" + Blanks(6) + "星期三    24    6   AD 1998");
  EXPECT_EQ(s.ColourAt(11, 8), colour::LightCyan);
  EXPECT_EQ(s.ColourAt(11, 14), colour::LightRed);
  // ColourAt takes the column first, unlike Text and FindInRow, which take the row first. Column
  // 41 is the weekday: 10 blanks, 24 columns of lunar date and 6 blanks come before it.
  EXPECT_EQ(s.ColourAt(41, 8), colour::LightGreen);
  EXPECT_EQ(s.RowText(18), "請按一鍵繼續 ( 'ESC' 離開 )");
  EXPECT_EQ(s.ColourAt(1, 18), colour::LightGrey);
  EXPECT_EQ(console.Bells(), 0);
}

TEST(LunarToSolarScreen, DatesOfTheNeighbouringLunarYearsAreDark) {
  MemoryConsole console;
  console.TypeLine("12");
  console.TypeLine("5");
  console.PressKey(keycode::Escape);
  ShowLunarToSolar(console, CompiledYear(1998));
  const ScreenImage& s = AtPrompt(console);
  // 十二月初五 of 丁丑 is 3 January 1998; that of 戊寅 is 21 January 1999.
  EXPECT_EQ(s.FindInRow(8, "丁丑年  十二月初五日"), 11);
  EXPECT_EQ(s.ColourAt(11, 8), colour::Cyan);
  EXPECT_NE(s.RowText(8).find("3    1   AD 1998"), std::string::npos);
  EXPECT_EQ(s.FindInRow(14, "戊寅年  十二月初五日"), 11);
  EXPECT_EQ(s.ColourAt(11, 14), colour::LightCyan);
  EXPECT_NE(s.RowText(14).find("21    1   AD 1999"), std::string::npos);
  // The two halves of a row are coloured separately: here the lunar date is light because 戊寅 is
  // the selected year's, while the Gregorian date is dark because it falls in 1999.
  EXPECT_EQ(s.ColourAt(41, 14), colour::Green);
}

TEST(LunarToSolarScreen, SaysSoWhenNoMonthHasTheDay) {
  MemoryConsole console;
  console.TypeLine("2");
  console.TypeLine("30");  // every 二月 of the 1998 list has 29 days
  console.PressKey(keycode::Escape);
  ShowLunarToSolar(console, CompiledYear(1998));
  const ScreenImage& s = AtPrompt(console);
  EXPECT_EQ(s.RowText(5), "");
  EXPECT_EQ(s.RowText(6), "這一天並不存在.");
  EXPECT_EQ(s.ColourAt(1, 6), colour::LightRed);
  EXPECT_EQ(s.RowText(8), "請按一鍵繼續 ( 'ESC' 離開 )");
  // The bell goes with the message that a date does not exist; input that is merely out of range
  // is asked for again silently, as the next test checks.
  EXPECT_EQ(console.Bells(), 1);
}

TEST(LunarToSolarScreen, OutOfRangeAsksAgainAndEmptyLinesLeave) {
  MemoryConsole console;
  console.TypeLine("13");
  console.TypeLine("1");
  console.TypeLine("1");
  console.TypeLine("31");
  console.TypeLine("x");  // reads as 0
  console.TypeLine("1");
  console.TypeLine("");
  ShowLunarToSolar(console, CompiledYear(1998));
  EXPECT_FALSE(console.ScriptExhausted());
  const auto& reads = console.ScreensAtReads();
  ASSERT_EQ(reads.size(), 7u);
  // Month and day are read as a pair before either is refused, so each bad pair uses two reads and
  // the month prompt returns at reads 2, 4 and 6. An image is taken before the answer is typed,
  // which is why no digits follow the prompt.
  for (int retry : {2, 4, 6}) {
    EXPECT_EQ(reads[retry].RowText(2), "月 (按 'ENTER' 離開)") << retry;
    EXPECT_EQ(reads[retry].RowText(3), "") << retry;
  }
  EXPECT_EQ(console.Bells(), 0);

  MemoryConsole leaveAtDay;
  leaveAtDay.TypeLine("5");
  leaveAtDay.TypeLine("");
  ShowLunarToSolar(leaveAtDay, CompiledYear(1998));
  EXPECT_FALSE(leaveAtDay.ScriptExhausted());
}

TEST(LunarToSolarScreen, AnyKeyButEscStartsAgain) {
  MemoryConsole console;
  console.TypeLine("1");
  console.TypeLine("1");
  // Escape here would end the screen; any other key clears it and asks for a month again, so an
  // empty line is needed to leave.
  console.PressKey('x');
  console.TypeLine("");
  ShowLunarToSolar(console, CompiledYear(1998));
  EXPECT_FALSE(console.ScriptExhausted());
  EXPECT_EQ(console.ScreensAtReads().back().RowText(2), "月 (按 'ENTER' 離開)");
}

TEST(SolarToLunarScreen, ShowsTheLunarDateInItsColour) {
  struct Case {
    const char* month;
    const char* day;
    const char* gregorian;
    const char* lunar;
    int lunarColour;
  };
  // One case for each lunar colour: light red for a leap month, dark cyan for a month of the
  // preceding lunar year, light cyan for an ordinary month of the selected one.
  for (const Case& c : {Case{"6", "24", "星期三    24    6   AD 1998", "戊寅年閏  五月初一日壬寅", colour::LightRed},
                        Case{"1", "1", "星期四     1    1   AD 1998", "丁丑年  十二月初三日戊申", colour::Cyan},
                        Case{"12", "31", "星期四    31   12   AD 1998", "戊寅年  十一月十三日", colour::LightCyan}}) {
    MemoryConsole console;
    console.TypeLine(c.month);
    console.TypeLine(c.day);
    console.PressKey(keycode::Escape);
    ShowSolarToLunar(console, CompiledYear(1998));
    const ScreenImage& s = AtPrompt(console);
    EXPECT_EQ(s.RowText(1), "請輸入公元 1998 年內的公曆日期 :");
    EXPECT_EQ(s.RowText(2), std::string("月 (按 'ENTER' 離開)") + c.month);
    EXPECT_EQ(s.RowText(5), Blanks(9) + "       公曆日期                             農曆日期");
    EXPECT_EQ(s.RowText(6), Blanks(9) + "周日     日   月     年");
    const std::string expected = Blanks(8) + c.gregorian + Blanks(9) + c.lunar;
    // Only the start of the row is compared, because the third case leaves out the sexagenary day
    // that the others include.
    EXPECT_EQ(s.RowText(8).substr(0, expected.size()), expected);
    EXPECT_EQ(s.ColourAt(9, 8), colour::LightGreen);
    // The lunar date starts at column 45, after 8 blanks, 27 columns of Gregorian date and 9
    // blanks.
    EXPECT_EQ(s.ColourAt(45, 8), c.lunarColour) << c.lunar;
    EXPECT_EQ(s.RowText(10), "請按一鍵繼續 ( 'ESC' 離開 )");
  }
}

TEST(SolarToLunarScreen, RefusesTheDaysDroppedIn1582) {
  MemoryConsole console;
  // 5 and 14 October are the first and last of the dropped days; 4 and 15 October, the days on
  // either side, must be accepted.
  for (const char* day : {"5", "14", "4"}) {
    console.TypeLine("10");
    console.TypeLine(day);
  }
  console.PressKey('x');  // after 4 October, once more
  console.TypeLine("10");
  console.TypeLine("15");
  console.PressKey(keycode::Escape);
  ShowSolarToLunar(console, CompiledYear(1582));
  EXPECT_FALSE(console.ScriptExhausted());
  const auto& reads = console.ScreensAtReads();
  // Reads: month, day (5), month, day (14), month, day (4), key, month, day (15), key.
  ASSERT_EQ(reads.size(), 10u);
  EXPECT_EQ(reads[2].RowText(3), "");  // asked again without a message
  EXPECT_EQ(reads[4].RowText(3), "");
  // The blank before the 4 matters: without it the search would also match a row for the 14th.
  EXPECT_NE(reads[6].RowText(8).find(" 4   10   AD 1582"), std::string::npos) << reads[6].Dump();
  EXPECT_NE(reads[9].RowText(8).find("15   10   AD 1582"), std::string::npos) << reads[9].Dump();
}

TEST(SolarToLunarScreen, OffersTheSystemDateOnlyInTheCurrentYear) {
  MemoryConsole today;
  today.SetSystemDate({1998, 6, 24});
  today.TypeLine("@");
  today.PressKey(keycode::Escape);
  ShowSolarToLunar(today, CompiledYear(1998));
  const ScreenImage& s = AtPrompt(today);
  EXPECT_EQ(s.RowText(2), "月 (按 'ENTER' 離開, '@' 為系統日期)@");
  // "@" supplies month and day at once, so no day line is asked for and the result stands on row
  // 7, one higher than for a typed date.
  EXPECT_NE(s.RowText(7).find("戊寅年閏  五月初一日"), std::string::npos) << s.Dump();

  MemoryConsole otherYear;
  // Month and day match the system date above, so only the differing year can take the "@" offer
  // away.
  otherYear.SetSystemDate({2026, 6, 24});
  otherYear.TypeLine("@");
  otherYear.TypeLine("24");
  otherYear.TypeLine("");
  ShowSolarToLunar(otherYear, CompiledYear(1998));
  const auto& reads = otherYear.ScreensAtReads();
  ASSERT_EQ(reads.size(), 3u);
  EXPECT_EQ(reads[0].RowText(2), "月 (按 'ENTER' 離開)");
  EXPECT_EQ(reads[1].RowText(3), "日 (按 'ENTER' 離開)");
  EXPECT_EQ(reads[2].RowText(3), "");  // "@" read as month 0: asked again
}

TEST(SexagenaryDayScreen, ListsEveryDateOfAnotherYearWithBlanksForTheLunarDate) {
  MemoryConsole console;
  console.TypeLine("1993");
  console.TypeLine("0");
  console.TypeLine("0");
  console.PressKey(keycode::Escape);
  ShowSexagenaryDayToDates(console, CompiledYear(1998));
  EXPECT_FALSE(console.ScriptExhausted());
  const auto& reads = console.ScreensAtReads();
  ASSERT_EQ(reads.size(), 4u);
  EXPECT_EQ(reads[0].RowText(1), "請輸入公曆年份 (2637 BC (AD -2636) 或以後, 'ENTER' 為設定年) :");
  EXPECT_EQ(reads[1].RowText(1), "0甲 1乙 2丙 3丁 4戊 5己 6庚 7辛 8壬 9癸");
  EXPECT_EQ(reads[1].RowText(2), "請輸入天干 (按 'ENTER' 離開) :");
  EXPECT_EQ(reads[2].RowText(3), "0子 1丑 2寅 3卯 4辰 5巳 6午 7未 8申 9酉 10戌 11亥");
  EXPECT_EQ(reads[2].RowText(4), "請輸入地支 (按 'ENTER' 離開) :");
  const ScreenImage& s = reads[3];
  EXPECT_EQ(s.RowText(6), Blanks(9) + "       公曆日期                             農曆日期");
  // The lunar date is known only for the selected year, so its place stays blank. The 27 blanks
  // are the usual gap of 7 plus 20 columns of date, which keeps 甲子 in the same column as in a full
  // row.
  EXPECT_EQ(s.RowText(9), Blanks(8) + "星期五    12    2   AD 1993" + Blanks(27) + "甲子");
  EXPECT_EQ(s.RowText(11), Blanks(8) + "星期二    13    4   AD 1993" + Blanks(27) + "甲子");
  EXPECT_EQ(s.ColourAt(9, 9), colour::LightGreen);
  // Six 甲子 days in 1993: 12 Feb, 13 Apr, 12 Jun, 11 Aug, 10 Oct, 9 Dec.
  EXPECT_EQ(s.RowText(19), Blanks(8) + "星期四     9   12   AD 1993" + Blanks(27) + "甲子");
  EXPECT_EQ(s.RowText(21), "請按一鍵繼續 ( 'ESC' 離開 )");
}

TEST(SexagenaryDayScreen, InTheSelectedYearGivesTheLunarDates) {
  MemoryConsole console;
  console.TypeLine("");  // the selected year
  console.TypeLine("0");
  console.TypeLine("0");
  console.PressKey(keycode::Escape);
  ShowSexagenaryDayToDates(console, CompiledYear(1998));
  const ScreenImage& s = AtPrompt(console);
  // 17 January 1998 is 十二月十九 of 丁丑.
  EXPECT_EQ(s.RowText(9), Blanks(8) + "星期六    17    1   AD 1998" + Blanks(7) + "丁丑年  十二月十九日甲子");
  // 8 blanks, 27 columns of Gregorian date and 7 blanks put the lunar date at column 43. It is
  // dark here because 丁丑 is the lunar year before the selected one.
  EXPECT_EQ(s.ColourAt(43, 9), colour::Cyan);
  EXPECT_EQ(s.ColourAt(43, 11), colour::LightCyan);  // 18 March 1998 in 二月 of 戊寅
  EXPECT_EQ(s.ColourAt(9, 9), colour::LightGreen);
}

TEST(SexagenaryDayScreen, RefusesMismatchedParityAndBadInput) {
  MemoryConsole console;
  // Years are counted with a year 0, so 2637 BC is 1 - 2637 = -2636, and -2637 is one year too
  // early.
  console.TypeLine("-2637");  // before the first cycle: asked again
  console.TypeLine("2000");
  console.TypeLine("10");  // stem out of range: both asked again
  console.TypeLine("0");
  console.TypeLine("0");
  // Stem 0 with branch 1 can never meet: each day advances both by one, and since 10 and 12 are
  // both even, the two numbers stay both even or both odd.
  console.TypeLine("1");
  console.PressKey(keycode::Escape);
  ShowSexagenaryDayToDates(console, CompiledYear(1998));
  EXPECT_FALSE(console.ScriptExhausted());
  const auto& reads = console.ScreensAtReads();
  // The reads are two years, then stem and branch twice, then the key. The bad stem 10 is refused
  // only after its branch has been read too.
  ASSERT_EQ(reads.size(), 7u);
  EXPECT_EQ(reads[1].RowText(1), "請輸入公曆年份 (2637 BC (AD -2636) 或以後, 'ENTER' 為設定年) :");
  EXPECT_EQ(reads[4].RowText(3), "");  // the stem list again
  const ScreenImage& s = reads[6];
  EXPECT_EQ(s.RowText(5), "此干支日並不存在 !");
  EXPECT_EQ(s.ColourAt(1, 5), colour::LightRed);
  EXPECT_EQ(s.RowText(7), "請按一鍵繼續 ( 'ESC' 離開 )");
  EXPECT_EQ(console.Bells(), 1);

  MemoryConsole leave;
  leave.TypeLine("1998");
  leave.TypeLine("");
  ShowSexagenaryDayToDates(leave, CompiledYear(1998));
  EXPECT_FALSE(leave.ScriptExhausted());
  // An empty line at the stem prompt leaves at once, so no read ever showed the key prompt.
  EXPECT_EQ(leave.LastReadShowing("請按一鍵繼續"), nullptr);
}

TEST(SexagenaryYearScreen, ListsTheYearsOfJiaziOnTwoPages) {
  MemoryConsole console;
  console.TypeLine("0");
  console.TypeLine("0");
  console.PressKey('x');
  console.PressKey(keycode::Escape);
  ShowSexagenaryYearToYears(console, CompiledYear(1998));
  EXPECT_FALSE(console.ScriptExhausted());
  // The first page's prompt contains the ordinary one, so it has to be named in full here. The
  // default prompt below finds page two, because the last matching read wins.
  const ScreenImage& first = AtPrompt(console, "未完, 請按一鍵繼續 ( 'ESC' 離開 )");
  EXPECT_EQ(first.RowText(1), "以下公曆年份為農曆甲子年:");
  EXPECT_EQ(first.Text(3, 1, 20), "2637 BC   2577 BC   ");
  const int row1984 = first.FindRow("AD 1984");
  ASSERT_NE(row1984, 0) << first.Dump();
  const int column1984 = first.FindInRow(row1984, "AD 1984");
  // Entries are ten columns wide, eight to a row, so each starts at column 1, 11, 21 and so on.
  EXPECT_EQ((column1984 - 1) % 10, 0);
  EXPECT_EQ(first.ColourAt(column1984, row1984), colour::LightMagenta);
  const int row1924 = first.FindRow("AD 1924");
  EXPECT_EQ(first.ColourAt(first.FindInRow(row1924, "AD 1924"), row1924), colour::LightGreen);
  EXPECT_NE(first.FindRow("AD 3964"), 0);
  EXPECT_EQ(first.FindRow("AD 4024"), 0);

  const ScreenImage& second = AtPrompt(console);
  EXPECT_EQ(second.RowText(1), "以下公曆年份為農曆甲子年:");
  EXPECT_EQ(second.Text(3, 1, 10), "AD 4024   ");
  // 117 entries from 4024: fourteen full rows, then five and the key prompt right after them.
  EXPECT_EQ(second.RowText(17), "AD10744   AD10804   AD10864   AD10924   AD10984   請按一鍵繼續 ( 'ESC' 離開 )");
  EXPECT_EQ(second.ColourAt(51, 17), colour::LightGrey);
  // The years go up by 60, so 11044 would follow 10984; the list must stop before it.
  EXPECT_EQ(second.FindRow("AD11044"), 0);
}

TEST(SexagenaryYearScreen, RefusesMismatchedParity) {
  MemoryConsole console;
  console.TypeLine("0");
  console.TypeLine("1");
  console.PressKey(keycode::Escape);
  ShowSexagenaryYearToYears(console, CompiledYear(1998));
  const ScreenImage& s = AtPrompt(console);
  EXPECT_EQ(s.RowText(5), "此干支年並不存在 !");
  EXPECT_EQ(s.ColourAt(1, 5), colour::LightRed);
  // The key prompt follows the message directly on row 6, whereas the sexagenary day screen leaves
  // a blank row between them.
  EXPECT_EQ(s.RowText(6), "請按一鍵繼續 ( 'ESC' 離開 )");
  EXPECT_EQ(console.Bells(), 1);
}

TEST(YearNameScreen, NamesTheYear) {
  struct Case {
    const char* typed;
    const char* line;
    int numberColour;
  };
  // The name comes from the distance to -2636, the first 甲子 year: 1998 + 2636 = 4634 leaves 14
  // after division by 60, which is stem 4 and branch 2, 戊寅. For -103 the remainder is 13, 丁丑.
  for (const Case& c : {Case{"-103", "公元前 104 (AD -103) 年是 丁丑年.", colour::LightGreen},
                        Case{"1998", "公元 1998 年是 戊寅年.", colour::LightGreen},
                        Case{"-2636", "公元前 2637 (AD -2636) 年是 甲子年.", colour::LightGreen}}) {
    MemoryConsole console;
    console.TypeLine(c.typed);
    console.PressKey(keycode::Escape);
    ShowYearToSexagenaryYear(console, CompiledYear(1998));
    // This screen's prompt has no blank before 'ESC', so the default text of AtPrompt would not
    // match it.
    const ScreenImage& s = AtPrompt(console, "請按一鍵繼續 ('ESC' 離開 )");
    EXPECT_EQ(s.RowText(1), std::string("請輸入公元年份 (AD -2636 年或以後, 按 'ENTER' 離開) : ") + c.typed);
    EXPECT_EQ(s.RowText(3), c.line);
    EXPECT_EQ(s.ColourAt(1, 3), colour::Yellow);
    // "年是 " fills five columns, two for each character and one for the blank, so adding 5 gives
    // the first column of the year's name.
    const int name = s.FindInRow(3, "年是 ") + 5;
    EXPECT_EQ(s.ColourAt(name, 3), colour::LightCyan);
    EXPECT_EQ(s.RowText(5), "請按一鍵繼續 ('ESC' 離開 )");
  }
}

TEST(YearNameScreen, AsksAgainForAnEarlierYearAndLeavesOnAnEmptyLine) {
  MemoryConsole console;
  console.TypeLine("-2637");
  console.TypeLine("");
  ShowYearToSexagenaryYear(console, CompiledYear(1998));
  EXPECT_FALSE(console.ScriptExhausted());
  // Two reads show that the early year was refused and the prompt came back without waiting for a
  // key.
  ASSERT_EQ(console.ScreensAtReads().size(), 2u);
  EXPECT_EQ(console.ScreensAtReads()[1].RowText(3), "");
}

}  // namespace
}  // namespace tavoli
