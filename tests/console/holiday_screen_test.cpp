// The holiday screen: public holidays on the left, festivals on the right, with the console's
// own labels and colours.
#include <gtest/gtest.h>

#include <string>

#include "console/terminal/memory_console.h"
#include "console/screens/holiday_screen.h"
#include "screen_test_years.h"

namespace tavoli {
namespace {

using screen_testing::CompiledYear;
using screen_testing::TrimTrailingBlanks;

// Runs the screen against a console scripted with F1 as its only key and returns the image taken
// at the first key read, so the tests see what the user sees while the screen waits. The two
// checks require that this one key is used up and is enough.
ScreenImage HolidayScreen(int year) {
  MemoryConsole console;
  console.PressExtendedKey(keycode::F1);
  ShowHolidayScreen(console, CompiledYear(year));
  EXPECT_EQ(console.KeysLeft(), 0);
  EXPECT_FALSE(console.ScriptExhausted());
  return console.ScreensAtReads().at(0);
}

// Columns 1 to 39 and 40 to 80 are the two halves. Only trailing blanks are cut, so padding inside
// a row still counts in comparisons.
std::string Left(const ScreenImage& screen, int row) { return TrimTrailingBlanks(screen.Text(row, 1, 39)); }
std::string Right(const ScreenImage& screen, int row) { return TrimTrailingBlanks(screen.Text(row, 40, 80)); }

// The row whose left column starts with text, or 0.
int LeftRow(const ScreenImage& screen, const std::string& text) {
  for (int row = 3; row <= 24; ++row) {
    // rfind with position 0 is a prefix test. The topmost match wins, and 0 can mean "not found"
    // because the search starts at row 3.
    if (Left(screen, row).rfind(text, 0) == 0) return row;
  }
  return 0;
}

int RightRow(const ScreenImage& screen, const std::string& text) {
  for (int row = 3; row <= 24; ++row) {
    if (Right(screen, row).rfind(text, 0) == 0) return row;
  }
  return 0;
}

TEST(HolidayScreen, Year1997WithItsSplitLabelsAndColours) {
  const ScreenImage screen = HolidayScreen(1997);
  EXPECT_EQ(screen.RowText(1), "公元 1997 年重要節日及假期一覽表");
  EXPECT_EQ(screen.ColourAt(1, 1), colour::Yellow);
  EXPECT_EQ(screen.RowText(2), "");
  EXPECT_EQ(Left(screen, 3), "新曆年元旦     :  1/ 1/1997 星期三");
  EXPECT_EQ(screen.ColourAt(1, 3), colour::LightGreen);
  // ColourAt takes the column first. The label fills 15 columns, then come the colon and a blank,
  // so column 18 is where the date starts.
  EXPECT_EQ(screen.ColourAt(18, 3), colour::LightGrey);
  EXPECT_EQ(screen.ColourAt(1, 4), colour::LightCyan);  // 農曆年初一

  // The blank at the end of the prefix keeps the split label 英女皇壽辰後 from matching.
  const int queen = LeftRow(screen, "英女皇壽辰 ");
  ASSERT_NE(queen, 0);
  EXPECT_EQ(Left(screen, queen), "英女皇壽辰     : 28/ 6/1997 星期六");
  // A label too long for its 15 columns runs over two rows, with the date on the second, so the
  // next holiday is at queen + 3.
  EXPECT_EQ(Left(screen, queen + 1), "英女皇壽辰後");
  EXPECT_EQ(Left(screen, queen + 2), "第一個星期一   : 30/ 6/1997 星期一");
  EXPECT_EQ(screen.ColourAt(1, queen + 1), colour::LightGreen);
  EXPECT_EQ(screen.ColourAt(1, queen + 2), colour::LightGreen);
  EXPECT_EQ(Left(screen, queen + 3), "回歸日         :  1/ 7/1997 星期二");
  EXPECT_EQ(Left(screen, queen + 4), "回歸日翌日     :  2/ 7/1997 星期三");
  EXPECT_EQ(Left(screen, queen + 5), "抗戰勝利紀念日 : 18/ 8/1997 星期一");
  EXPECT_EQ(screen.ColourAt(1, queen + 5), colour::LightCyan);
  EXPECT_NE(LeftRow(screen, "國慶日翌日     :  2/10/1997"), 0);

  EXPECT_EQ(Right(screen, 3), "大除夕");
  // 9 to 31 January is 23 days, and 6 February makes 29, hence 廿九 in the label.
  const std::string eve = Right(screen, 4);
  // 十二月 of 丙子 began on 9 January 1997, 29 days before the new year.
  EXPECT_EQ(eve, "(農曆年廿九)   :  6/ 2/1997 星期四");
  EXPECT_EQ(screen.ColourAt(40, 3), colour::LightCyan);
  const int june4 = RightRow(screen, "六四記念");
  ASSERT_NE(june4, 0);
  EXPECT_EQ(Right(screen, june4), "六四記念       :  4/ 6/1997 星期三");
  EXPECT_EQ(screen.ColourAt(40, june4), colour::LightRed);
  const int commonwealth = RightRow(screen, "英聯邦日");
  ASSERT_NE(commonwealth, 0);
  EXPECT_EQ(screen.ColourAt(40, commonwealth), colour::LightGreen);
  // A row of 0 is the expected result here: the entry must be absent in 1997.
  EXPECT_EQ(RightRow(screen, "教師日"), 0);
  EXPECT_EQ(screen.FindRow("平安夜"), 0);
  EXPECT_EQ(screen.FindRow("所有星期日"), 0);
  const int last = RightRow(screen, "小除夕");
  ASSERT_NE(last, 0);
  EXPECT_EQ(Right(screen, last), "小除夕         : 31/12/1997 星期三");

  EXPECT_EQ(screen.FindInRow(24, "請按一鍵離開..."), 59);
  EXPECT_EQ(screen.ColourAt(59, 24), colour::Yellow);
}

TEST(HolidayScreen, ColonialAugustHolidaysTakeThreeLines) {
  const ScreenImage screen = HolidayScreen(1996);
  const int saturday = LeftRow(screen, "八月份最後一");
  ASSERT_NE(saturday, 0);
  EXPECT_EQ(Left(screen, saturday + 1), "個星期一之前");
  // The last Monday of August 1996 is the 26th, so the Saturday before it is the 24th, although
  // the 31st is also a Saturday.
  EXPECT_EQ(Left(screen, saturday + 2), "一個星期六     : 24/ 8/1996 星期六");
  EXPECT_EQ(Left(screen, saturday + 3), "香港重光紀念日 : 26/ 8/1996 星期一");
  EXPECT_EQ(screen.ColourAt(1, saturday + 3), colour::LightGreen);
  EXPECT_NE(LeftRow(screen, "英女皇壽辰     : 15/ 6/1996 星期六"), 0);
  // As a prefix this rules out 回歸日翌日 too.
  EXPECT_EQ(LeftRow(screen, "回歸日"), 0);
}

TEST(HolidayScreen, From1999TheVictoryDayIsAFestivalAndTeachersDayMagenta) {
  const ScreenImage screen = HolidayScreen(1999);
  EXPECT_NE(LeftRow(screen, "勞動節         :  1/ 5/1999"), 0);
  EXPECT_EQ(LeftRow(screen, "抗戰勝利紀念日"), 0);
  // The prefix stops after the colon, so the date is left open.
  const int victory = RightRow(screen, "抗戰勝利紀念日 : ");
  ASSERT_NE(victory, 0);
  EXPECT_EQ(screen.ColourAt(40, victory), colour::LightCyan);
  const int teachers = RightRow(screen, "教師日         : 10/ 9/1999");
  ASSERT_NE(teachers, 0);
  EXPECT_EQ(screen.ColourAt(40, teachers), colour::LightMagenta);
}

}  // namespace
}  // namespace tavoli
