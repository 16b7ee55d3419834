// The whole program on the in-memory screen: start screen, compile, year screen and every menu key.
#include "console/screens/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/terminal/memory_console.h"

namespace tavoli {
namespace {

constexpr const char* MenuPrompt = "你的選擇是 ('ESC' 離開) :";
constexpr const char* YearPrompt = "請輸入年份 (只按 'ENTER' 為系統年, 輸入 'Q' 結束) :";

bool IsYearScreen(const ScreenImage& screen, const char* yearText) {
  return screen.FindRow(MenuPrompt) != 0 && screen.RowText(4).starts_with(std::string("| ") + yearText);
}
bool IsStartPrompt(const ScreenImage& screen) { return screen.RowText(11) == YearPrompt; }

struct Run {
  MemoryConsole console;
  const std::vector<ScreenImage>& reads() const { return console.ScreensAtReads(); }
};

// Types the year, then the menu keys; an extended key is written as 0 followed by its code.
void Script(MemoryConsole& console, const char* year, std::initializer_list<int> keys) {
  console.TypeLine(year);
  for (int key : keys) console.PressKey(key);
}

TEST(MainMenuTest, EscAndEnterEndTheProgram) {
  for (int key : {keycode::Escape, keycode::Enter}) {
    MemoryConsole console;
    Script(console, "1998", {key});
    RunTavolid(console);
    EXPECT_FALSE(console.ScriptExhausted());
    ASSERT_EQ(console.ScreensAtReads().size(), 2u);
    EXPECT_TRUE(IsYearScreen(console.ScreensAtReads()[1], "公元 1998 年"));
    EXPECT_EQ(console.Colour(), colour::LightGrey);
    // Two line breaks after the prompt on row 21.
    EXPECT_EQ(console.CursorRow(), 23);
    EXPECT_EQ(console.CursorColumn(), 1);
  }
}

TEST(MainMenuTest, QAtTheYearPromptEndsTheProgram) {
  MemoryConsole console;
  console.TypeLine("q");
  RunTavolid(console);
  EXPECT_FALSE(console.ScriptExhausted());
  EXPECT_EQ(console.ScreensAtReads().size(), 1u);
}

// Keys that draw the year screen again, and keys that go back to the start screen to ask for a year.
TEST(MainMenuTest, KeysWithoutAnActionRedrawOrAskForAYear) {
  struct Case {
    const char* name;
    const char* year;
    std::vector<int> key;
    bool redraws;
    const char* shownYear;
  };
  const Case cases[] = {
      {"blank", "1998", {' '}, true, "公元 1998 年"},
      {"slash", "1998", {'/'}, true, "公元 1998 年"},
      {"H before 1843", "1842", {'H'}, true, "公元 1842 年"},
      {"Up before 1843", "1842", {0, keycode::Up}, true, "公元 1842 年"},
      {"+ at 11000", "11000", {'+'}, true, "公元 11000 年"},
      {"Page Down at 11000", "11000", {0, keycode::PageDown}, false, nullptr},
      {"Q at 11000", "11000", {'Q'}, false, nullptr},
      {"- at -103", "-103", {'-'}, true, "公元前 104 年"},
      {"I at -103", "-103", {'I'}, false, nullptr},
      {"Page Up at -103", "-103", {0, keycode::PageUp}, false, nullptr},
      {"0", "1998", {'0'}, false, nullptr},
      {"a", "1998", {'a'}, false, nullptr},
      {"F1", "1998", {0, keycode::F1}, false, nullptr},
      {"Left", "1998", {0, keycode::Left}, false, nullptr},
      {"End", "1998", {0, keycode::End}, false, nullptr},
  };
  for (const Case& c : cases) {
    MemoryConsole console;
    console.TypeLine(c.year);
    for (int key : c.key) console.PressKey(key);
    console.PressKey(keycode::Escape);
    // Asked for a year, the start screen then ends the program on "q".
    console.TypeLine("q");
    RunTavolid(console);
    const auto& reads = console.ScreensAtReads();
    ASSERT_EQ(reads.size(), 3u) << c.name;
    if (c.redraws) {
      EXPECT_TRUE(IsYearScreen(reads[2], c.shownYear)) << c.name << "\n" << reads[2].Dump();
      EXPECT_EQ(console.KeysLeft(), 2) << c.name;  // "q" and ENTER never read
    } else {
      EXPECT_TRUE(IsStartPrompt(reads[2])) << c.name << "\n" << reads[2].Dump();
      EXPECT_EQ(reads[2].RowText(12), "") << c.name;
      EXPECT_EQ(console.KeysLeft(), 0) << c.name;
    }
  }
}

TEST(MainMenuTest, SteppingTheYearCompilesTheNextOneWithoutAsking) {
  struct Case {
    const char* name;
    const char* year;
    std::vector<int> key;
    const char* shownYear;
  };
  const Case cases[] = {
      {"+ at 2025", "2025", {'+'}, "公元 2026 年"},
      {"Page Down", "1998", {0, keycode::PageDown}, "公元 1999 年"},
      {"Q", "1998", {'Q'}, "公元 1999 年"},
      {"-", "1998", {'-'}, "公元 1997 年"},
      {"Page Up", "1998", {0, keycode::PageUp}, "公元 1997 年"},
      {"I", "1998", {'I'}, "公元 1997 年"},
      {"- from year 1", "1", {'-'}, "公元前  1 年"},
      {"+ to 11000", "10999", {'+'}, "公元 11000 年"},
  };
  for (const Case& c : cases) {
    MemoryConsole console;
    console.TypeLine(c.year);
    for (int key : c.key) console.PressKey(key);
    console.PressKey(keycode::Escape);
    RunTavolid(console);
    const auto& reads = console.ScreensAtReads();
    // Year prompt, first year screen, stepped year screen: no read in between.
    ASSERT_EQ(reads.size(), 3u) << c.name;
    EXPECT_TRUE(IsYearScreen(reads[2], c.shownYear)) << c.name << "\n" << reads[2].Dump();
  }
}

// Menu keys that open a screen come back to the year screen of the same year afterwards.
TEST(MainMenuTest, ScreenKeysOpenTheirScreenAndComeBack) {
  struct Case {
    const char* name;
    const char* year;
    std::vector<int> key;
    const char* opened;  // a text the opened screen shows at its first read
  };
  const Case cases[] = {
      {"1", "1998", {'1'}, "請輸入農曆日期:"},
      {"2", "1998", {'2'}, "年內的公曆日期 :"},
      {"3", "1998", {'3'}, "請輸入公曆年份"},
      {"4", "1998", {'4'}, "請輸入天干"},
      {"5", "1998", {'5'}, "請輸入公元年份"},
      {"6", "1998", {'6'}, "年內的公曆月份"},
      {"7", "1998", {'7'}, "年內的農曆月份"},
      {"8", "1998", {'8'}, "請按一鍵離開"},
      {"9", "1998", {'9'}, "請按一鍵離開"},
      {"H at 1843", "1843", {'H'}, "公元 1843 年重要節日及假期一覽表"},
      {"h at 1843", "1843", {'h'}, "公元 1843 年重要節日及假期一覽表"},
      {"Up at 1843", "1843", {0, keycode::Up}, "公元 1843 年重要節日及假期一覽表"},
  };
  for (const Case& c : cases) {
    MemoryConsole console;
    console.TypeLine(c.year);
    for (int key : c.key) console.PressKey(key);
    // Leave the screen: an empty line or Esc leaves every one of them.
    console.PressKey(keycode::Enter);
    console.PressKey(keycode::Escape);
    RunTavolid(console);
    const auto& reads = console.ScreensAtReads();
    ASSERT_GE(reads.size(), 3u) << c.name;
    EXPECT_NE(reads[2].FindRow(c.opened), 0) << c.name << "\n" << reads[2].Dump();
    EXPECT_FALSE(IsYearScreen(reads[2], "")) << c.name;
    // Back on the year screen of the same year, nothing recompiled (the start screen's prompt
    // never came back): Esc there ends the program.
    const std::string shown = std::string("公元 ") + c.year + " 年";
    EXPECT_TRUE(IsYearScreen(reads.back(), shown.c_str())) << c.name << "\n" << reads.back().Dump();
    for (std::size_t i = 1; i < reads.size(); ++i) EXPECT_FALSE(IsStartPrompt(reads[i])) << c.name << " read " << i;
  }
}

TEST(MainMenuTest, WholeYearOutputKeysComeBackToTheYearScreen) {
  for (std::vector<int> key : {std::vector<int>{'P'}, {'p'}, {0, keycode::Down}}) {
    MemoryConsole console;
    console.TypeLine("1998");
    for (int k : key) console.PressKey(k);
    // Esc leaves the output's first question, if it asks one.
    console.PressKey(keycode::Escape);
    console.PressKey(keycode::Escape);
    RunTavolid(console);
    const auto& reads = console.ScreensAtReads();
    ASSERT_GE(reads.size(), 3u);
    EXPECT_TRUE(IsYearScreen(reads.back(), "公元 1998 年")) << reads.back().Dump();
  }
}

TEST(MainMenuTest, AKeyDuringTheCompileEndsTheProgram) {
  MemoryConsole console;
  console.TypeLine("1998");
  console.PressKeyAfterPolls('x', 0);  // typed ahead: the compile's first look at the keyboard sees it
  RunTavolid(console);
  EXPECT_EQ(console.ScreensAtReads().size(), 1u);  // no year screen
  EXPECT_EQ(console.KeysLeft(), 1);
  EXPECT_EQ(console.Colour(), colour::LightGrey);
  EXPECT_EQ(console.Screen().RowText(14), "編曆進行中, 請稍候...");
  EXPECT_EQ(console.Screen().RowText(13), "公元 1998 年");
}

TEST(MainMenuTest, ZeroAsksForANewYear) {
  MemoryConsole console;
  console.TypeLine("1998");
  console.PressKey('0');
  console.TypeLine("1999");
  console.PressKey(keycode::Escape);
  RunTavolid(console);
  const auto& reads = console.ScreensAtReads();
  ASSERT_EQ(reads.size(), 4u);
  EXPECT_TRUE(IsStartPrompt(reads[2]));
  EXPECT_TRUE(IsYearScreen(reads[3], "公元 1999 年"));
}

// One run through every screen of menu keys 6, 7, 8, 9, H and P and back.
TEST(MenuScreens, EachKeyLeadsToItsScreenAndBackToTheYearScreen) {
  struct Visit {
    std::string menuKey;
    std::vector<std::string> keys;  // a key each, or a line when it ends in "\r"
    std::string shown;              // a text of the screen when it waits for its last key
  };
  const std::vector<Visit> visits = {
      {"6", {"3\r", "n", "+", "\x1b"}, "公元 1998 年   四月"},
      {"7", {"5\r", "2", "y", "\x1b"}, "戊寅年 (AD 1998 - AD 1999) 閏  五月"},
      {"8", {"E", " "}, "註: 以上所有顯示時間均為曆書時／力學時"},
      {"9", {"e", " "}, "註: 以上所有顯示時間均為曆書時／力學時"},
      {"8", {"x"}, "戊寅年為雙春兼閏月."},
      {"9", {"x"}, "|農曆月份|"},
      {"H", {" "}, "公元 1998 年重要節日及假期一覽表"},
      {"P", {"J", "n", "year.txt\r"}, "請輸入檔案名字(連路徑):"},
  };
  MemoryConsole console;
  console.TypeLine("1998");
  for (const Visit& visit : visits) {
    console.Type(visit.menuKey);
    for (const std::string& key : visit.keys) console.Type(key);
  }
  console.PressKey(keycode::Escape);
  RunTavolid(console);
  EXPECT_FALSE(console.ScriptExhausted());
  EXPECT_EQ(console.KeysLeft(), 0);

  // Reads: the year prompt, then per visit the year screen and the screen's own reads.
  const auto& reads = console.ScreensAtReads();
  std::size_t at = 1;
  for (const Visit& visit : visits) {
    ASSERT_LT(at, reads.size());
    EXPECT_NE(reads[at].FindRow(MenuPrompt), 0) << "before " << visit.menuKey << "\n" << reads[at].Dump();
    at += 1 + visit.keys.size();
    ASSERT_LE(at, reads.size());
    const ScreenImage& last = reads[at - 1];
    EXPECT_NE(last.FindRow(visit.shown), 0) << visit.menuKey << "\n" << last.Dump();
    EXPECT_EQ(last.FindRow(MenuPrompt), 0) << visit.menuKey;
  }
  ASSERT_EQ(at + 1, reads.size());
  EXPECT_NE(reads.back().FindRow(MenuPrompt), 0);
  ASSERT_EQ(console.Outputs().size(), 1u);
  EXPECT_EQ(console.Outputs()[0].name, "year.txt");
  EXPECT_EQ(console.Outputs()[0].text.rfind("1998  365\r\n", 0), 0u);
}

}  // namespace
}  // namespace tavoli
