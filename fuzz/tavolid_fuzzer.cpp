// The whole of Tavolid on the in-memory screen, from the start screen on, driven by the input as
// a stream of key codes (0 opens an extended key, as on the console; 0xFF and a code: that key is
// pressed while the program is busy, so a compilation sees it). Checks that the cursor is never
// sent outside 80 x 25 and the screen never scrolls (except under a long typed line and the
// whole-year text shown on the screen), that every read waits at one of the program's prompts, and that the program ends only
// by "q" at the start screen, Esc or ENTER at the year screen, a key during a compilation, or at
// the end of the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "almanac/compile_year.h"
#include "almanac/year_almanac.h"
#include "console/screens/main_menu.h"
#include "console/terminal/memory_console.h"
#include "fuzz_check.h"

namespace tavoli {
namespace {

enum class Prompt {
  None,
  Year,
  Menu,
  Conversion,
  MonthScreen,
  LeapMonthChoice,
  MonthFileName,
  Table,
  WholeYearChoice,
  WholeYearFileName,
  LeaveKey,
  OutputFailed,
};

struct KnownPrompt {
  Prompt prompt;
  std::string_view text;  // what stands just before the cursor
};

// Every text a screen of the program writes just before it reads.
constexpr KnownPrompt KnownPrompts[] = {
    {Prompt::Year, "請輸入年份 (只按 'ENTER' 為系統年, 輸入 'Q' 結束) : "},
    {Prompt::Menu, "你的選擇是 ('ESC' 離開) : "},
    {Prompt::Conversion, "月 (按 'ENTER' 離開)"},
    {Prompt::Conversion, "月 (按 'ENTER' 離開, '@' 為系統日期)"},
    {Prompt::Conversion, "日 (按 'ENTER' 離開)"},
    {Prompt::Conversion, "請按一鍵繼續 ( 'ESC' 離開 )"},
    {Prompt::Conversion, "請按一鍵繼續 ('ESC' 離開 )"},
    {Prompt::Conversion, "請輸入公曆年份 (2637 BC (AD -2636) 或以後, 'ENTER' 為設定年) : "},
    {Prompt::Conversion, "請輸入天干 (按 'ENTER' 離開) : "},
    {Prompt::Conversion, "請輸入地支 (按 'ENTER' 離開) : "},
    {Prompt::Conversion, "請輸入公元年份 (AD -2636 年或以後, 按 'ENTER' 離開) : "},
    {Prompt::MonthScreen, "年內的公曆月份 (按 'ENTER' 離開): "},
    {Prompt::MonthScreen, "年內的農曆月份 (按 'ENTER' 離開) :"},
    {Prompt::MonthScreen, "是否列出干支(y/N) ?"},
    {Prompt::LeapMonthChoice, "請選擇 : "},
    {Prompt::MonthScreen, " 'P' 輸出至檔案或印字機, 'ESC' 離開 )"},
    {Prompt::MonthFileName, "請輸入檔名(只按 ENTER 為印字機): "},
    {Prompt::Table, "請按一鍵離開, 或按 'E' 轉到曆書時／力學時"},
    {Prompt::Table, "請按一鍵離開..."},
    {Prompt::WholeYearChoice, "你的選擇是 (按 'ESC' 離開) : "},
    {Prompt::WholeYearChoice, "是否於月曆中列出干支(y/N, 'ESC' 離開) ?"},
    {Prompt::WholeYearFileName, "請輸入檔案名字(連路徑): "},
    // The whole-year text on the screen, and the term and phase tables in dynamical time.
    {Prompt::LeaveKey, "請按一鍵離開"},
    {Prompt::OutputFailed, "請按一鍵繼續"},
};

// The in-memory screen with the checks of every call.
class CheckedConsole : public MemoryConsole {
 public:
  void MoveCursor(int column, int row) override {
    fuzz::Check(column >= 1 && column <= ScreenColumns && row >= 1 && row <= ScreenRows,
                "the cursor stays on the 80 x 25 screen",
                std::to_string(column) + ", " + std::to_string(row) + "\n" + Screen().Dump());
    MemoryConsole::MoveCursor(column, row);
  }

  int ReadKeyCode() override {
    const Prompt prompt = PromptAtCursor();
    int code = MemoryConsole::ReadKeyCode();
    // Past the end of the input the answer is Esc, which leaves every screen but the choice
    // between a month and its leap month: that one takes only "1" or "2".
    if (ScriptExhausted() && prompt == Prompt::LeapMonthChoice) code = '1';
    last_ = {prompt, code, {}};
    return code;
  }

  std::string ReadLineText() override {
    const Prompt prompt = PromptAtCursor();
    std::string line = MemoryConsole::ReadLineText();
    last_ = {prompt, 0, line};
    // A long line's echo may run past row 25, as writing there does.
    scrollsSeen_ = Scrolls();
    // Only the whole-year text shown on the screen runs past row 25.
    scrollAllowed_ = prompt == Prompt::WholeYearFileName && line.empty();
    return line;
  }

  bool KeyWaiting() override {
    const bool waiting = MemoryConsole::KeyWaiting();
    if (waiting) last_ = {Prompt::None, 0, {}, true};
    return waiting;
  }

  // After the program returned.
  void CheckEnding() {
    CheckScrolls();
    if (ScriptExhausted()) return;
    const bool quit = last_.prompt == Prompt::Year && (last_.line == "q" || last_.line == "Q");
    const bool left = last_.prompt == Prompt::Menu && (last_.code == keycode::Escape || last_.code == keycode::Enter);
    fuzz::Check(quit || left || last_.keyDuringWork, "the program ends only by q, Esc or ENTER, or a key during a compile",
                Screen().Dump());
  }

 private:
  struct Read {
    Prompt prompt = Prompt::None;
    int code = 0;
    std::string line;
    bool keyDuringWork = false;
  };

  void CheckScrolls() {
    if (Scrolls() != scrollsSeen_) {
      fuzz::Check(scrollAllowed_, "nothing is written below row 25", Screen().Dump());
    }
    scrollsSeen_ = Scrolls();
  }

  // The prompt that ends just before the cursor (it may have wrapped from the row above).
  Prompt PromptAtCursor() {
    CheckScrolls();
    scrollAllowed_ = false;
    const ScreenImage& screen = Screen();
    std::string before;
    if (CursorRow() > 1) before = screen.Text(CursorRow() - 1, 1, ScreenColumns);
    before += screen.Text(CursorRow(), 1, CursorColumn() - 1);
    for (const KnownPrompt& known : KnownPrompts) {
      if (before.ends_with(known.text)) return known.prompt;
    }
    fuzz::Fail("every read waits at one of the program's prompts",
               "cursor " + std::to_string(CursorColumn()) + ", " + std::to_string(CursorRow()) + "\n" + screen.Dump());
  }

  Read last_;
  int scrollsSeen_ = 0;
  bool scrollAllowed_ = false;
};

}  // namespace
}  // namespace tavoli

// CompileYear as the program calls it (see fuzz/CMakeLists.txt): each year is compiled once; later
// compilations take the cached record, still reporting progress and asking whether to stop.
extern "C" bool __real__ZN6tavoli11CompileYearERNS_11YearAlmanacERKNS_8ProgressE(tavoli::YearAlmanac&,
                                                                             const tavoli::Progress&);
extern "C" bool __wrap__ZN6tavoli11CompileYearERNS_11YearAlmanacERKNS_8ProgressE(
    tavoli::YearAlmanac& almanac, const tavoli::Progress& progress) {
  static std::unordered_map<int, tavoli::YearAlmanac> compiled;
  auto found = compiled.find(almanac.selectedYear);
  if (found == compiled.end()) {
    tavoli::YearAlmanac fresh;
    fresh.selectedYear = almanac.selectedYear;
    tavoli::fuzz::Check(__real__ZN6tavoli11CompileYearERNS_11YearAlmanacERKNS_8ProgressE(fresh, {}),
                        "a compilation nobody stops finishes");
    found = compiled.emplace(almanac.selectedYear, fresh).first;
  }
  for (const int percent : {0, 50, 100}) {
    if (progress.shouldStop != nullptr && progress.shouldStop(progress.context)) return false;
    if (progress.report != nullptr) progress.report(progress.context, percent);
  }
  almanac = found->second;
  return true;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavoli;
  CheckedConsole console;
  console.KeepScreensAtReads(false);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0xFF && i + 1 < size) {
      console.PressKeyAfterPolls(data[++i], 0);
    } else {
      console.PressKey(data[i]);
    }
  }
  RunTavolid(console);
  console.CheckEnding();
  return 0;
}
