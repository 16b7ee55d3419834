// One run of Tavolid through every screen of menu keys 6, 7, 8, 9, H and P and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/main_menu.h"
#include "console/memory_console.h"

namespace tavoli {
namespace {

constexpr const char* MenuPrompt = "你的選擇是 ('ESC' 離開) :";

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
