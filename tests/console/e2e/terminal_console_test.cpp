// The real Tavolid in an 80 x 25 pseudo-terminal: typing a year, the year screen, every menu
// key, leaving, keys during a compile, signals, a small terminal, terminal types that send other
// key sequences or cannot be used, and no terminal at all. In the sanitizer build every run also
// fails on a sanitizer report.
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tmux_terminal.h"

namespace tavoli::e2e {
namespace {

constexpr const char* YearPrompt = "請輸入年份 (只按 'ENTER' 為系統年, 輸入 'Q' 結束) :";
constexpr const char* MenuPrompt = "你的選擇是 ('ESC' 離開) :";
constexpr const char* Finished = "RUN-FINISHED";
// For TavolidCommand: run with no TERM at all.
constexpr const char* NoTerm = "(unset)";
constexpr const char* SanitizerLog = "sanitizer-report";

// Every run fails on a sanitizer report that Tavolid left (the sanitizer build writes them to
// files instead of the terminal, where they would scroll away). Each test has a scratch directory
// of its own, where Tavolid runs and the tmux servers keep their sockets; it goes with the test,
// whether the test passed, failed or skipped.
class TavolidRun : public ::testing::Test {
 protected:
  TavolidRun() {
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") +
                          "/tavolid-e2e-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) scratch_ = pattern;
  }
  ~TavolidRun() override {
    std::error_code ignored;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
  }

  void SetUp() override { ASSERT_FALSE(scratch_.empty()) << "no scratch directory"; }

  void TearDown() override {
    DIR* directory = opendir(scratch_.c_str());
    if (directory == nullptr) return;
    std::vector<std::string> reports;
    while (const dirent* entry = readdir(directory)) {
      if (std::string(entry->d_name).starts_with(SanitizerLog)) reports.push_back(scratch_ + "/" + entry->d_name);
    }
    closedir(directory);
    for (const std::string& report : reports) {
      std::ifstream in(report);
      std::stringstream text;
      text << in.rdbuf();
      ADD_FAILURE() << "sanitizer report " << report << ":\n" << text.str();
      std::remove(report.c_str());
    }
  }

  const std::string& Scratch() const { return scratch_; }

  // Builds the locale name (from the installed definition and charmap) into the scratch
  // directory and answers the LOCPATH setting that finds it; "" when localedef failed.
  std::string BuiltLocale(const std::string& definition, const std::string& charmap, const std::string& name) const {
    const std::string directory = scratch_ + "/locales";
    const std::string command = "mkdir -p " + ShellQuoted(directory) + " && localedef -i " + definition + " -f " +
                                charmap + " " + ShellQuoted(directory + "/" + name) + " >/dev/null 2>&1";
    return RunCommand(command).exitCode == 0 ? "LOCPATH=" + ShellQuoted(directory) : "";
  }

  // Sanitizer reports go to files in the scratch directory.
  std::string SanitizerOptions() const {
    const std::string log = scratch_ + "/" + SanitizerLog;
    return "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=" + log +
           "\" UBSAN_OPTIONS=\"${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=" + log + "\" ";
  }

  // Runs Tavolid in the scratch directory (in a session of its own when own session is asked
  // for, as under some terminal emulators and remote shells: no hang-up signal reaches it then);
  // afterwards the shell reports its exit code and the terminal settings it was left with.
  // launcher stands before the program ("setsid ", "luit -encoding Big5 -- ").
  std::string TavolidCommand(const std::string& term = "tmux-256color", const std::string& locale = "LANG=C.UTF-8",
                             const std::string& launcher = "") const {
    const std::string terminal = term == NoTerm ? "env -u TERM " : "TERM=" + ShellQuoted(term) + " ";
    return "cd " + ShellQuoted(scratch_) + " && " + SanitizerOptions() + terminal + locale + " " + launcher +
           ShellQuoted(TAVOLID_PROGRAM) +
           "; echo \"EXIT=$?\"; stty -a | tr '\\n' ' '; echo; echo " + Finished + "; exec sleep 600";
  }

 private:
  std::string scratch_;
};

class TavolidTerminal : public TavolidRun {
 protected:
  TavolidTerminal() : terminal_(TavolidCommand(), 80, 25, Scratch()) {}

  // The program ends before its terminal.
  void TearDown() override {
    terminal_.Close();
    TavolidRun::TearDown();
  }

  void StartYear(const std::string& year) {
    ASSERT_TRUE(terminal_.WaitFor(YearPrompt)) << terminal_.Screen();
    terminal_.Type(year);
    terminal_.Press("Enter");
    ASSERT_TRUE(terminal_.WaitFor(MenuPrompt)) << terminal_.Screen();
  }

  // The program ended with exit code 0 and gave the terminal back: no alternate screen, echo
  // and line editing on.
  void ExpectEndedCleanly() {
    ASSERT_TRUE(terminal_.WaitFor(Finished)) << terminal_.Screen();
    const std::string screen = terminal_.Screen();
    EXPECT_NE(screen.find("EXIT=0"), std::string::npos) << screen;
    EXPECT_EQ(terminal_.PaneValue("alternate_on"), "0");
    EXPECT_EQ(terminal_.PaneValue("cursor_flag"), "1");
    EXPECT_NE(screen.find(" icanon"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("-icanon"), std::string::npos) << screen;
    EXPECT_NE(screen.find(" echo "), std::string::npos) << screen;
    EXPECT_NE(screen.find(" ixon"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("-ixon"), std::string::npos) << screen;
  }

  TmuxTerminal terminal_;
};

TEST_F(TavolidTerminal, YearScreenPageDownAndEsc) {
  ASSERT_TRUE(terminal_.WaitFor(YearPrompt)) << terminal_.Screen();
  EXPECT_NE(terminal_.Screen().find("Tavoli (中文 4.13 版)"), std::string::npos);
  StartYear("1998");
  const std::string screen = terminal_.Screen();
  EXPECT_NE(screen.find("|   十二月小 初一日: 30/12/ 1997 星期二 |"), std::string::npos) << screen;
  EXPECT_NE(screen.find("| 閏  五月小 初一日: 24/ 6/ 1998 星期三 |"), std::string::npos) << screen;
  EXPECT_NE(screen.find("|     二月小 初一日: 18/ 3/ 1999 星期四 |"), std::string::npos) << screen;
  EXPECT_NE(screen.find("| 公元 1998 年 (平年) 共有 365 天."), std::string::npos) << screen;
  // 閏五月 in light red (bright red, SGR 91).
  const std::string coloured = terminal_.ColouredScreen();
  const std::size_t leap = coloured.find("閏  五月小");
  ASSERT_NE(leap, std::string::npos);
  const std::size_t lastColour = coloured.rfind("\x1b[", leap);
  EXPECT_NE(coloured.substr(lastColour, leap - lastColour).find("91"), std::string::npos)
      << coloured.substr(lastColour, leap - lastColour);

  terminal_.Press("NPage");
  ASSERT_TRUE(terminal_.WaitFor("| 公元 1999 年")) << terminal_.Screen();
  ASSERT_TRUE(terminal_.WaitFor(MenuPrompt));
  terminal_.Press("Escape");
  ExpectEndedCleanly();
}

// Every menu key, one after another in one run.
TEST_F(TavolidTerminal, EveryMenuKey) {
  StartYear("1998");
  struct Step {
    const char* key;
    bool named;
    const char* opens;  // text the key's screen shows
    const char* leave;  // key that leaves that screen (named)
  };
  const Step screens[] = {
      {"1", false, "請輸入農曆日期:", "Enter"},
      {"2", false, "年內的公曆日期 :", "Enter"},
      {"3", false, "請輸入公曆年份", "Enter"},  // the selected year, then an empty stem leaves
      {"4", false, "請輸入天干", "Enter"},
      {"5", false, "請輸入公元年份", "Enter"},
      {"6", false, "年內的公曆月份", "Enter"},
      {"7", false, "年內的農曆月份", "Enter"},
      {"8", false, "請按一鍵離開", "Escape"},
      {"9", false, "請按一鍵離開", "Escape"},
      {"H", false, "公元 1998 年重要節日及假期一覽表", "Escape"},
      {"Up", true, "公元 1998 年重要節日及假期一覽表", "Escape"},
  };
  for (const Step& step : screens) {
    step.named ? terminal_.Press(step.key) : terminal_.Type(step.key);
    ASSERT_TRUE(terminal_.WaitFor(step.opens)) << step.key << "\n" << terminal_.Screen();
    terminal_.Press(step.leave);
    if (std::string(step.key) == "3") terminal_.Press("Enter");
    ASSERT_TRUE(terminal_.WaitFor(MenuPrompt)) << step.key << "\n" << terminal_.Screen();
    EXPECT_NE(terminal_.Screen().find("| 公元 1998 年"), std::string::npos) << step.key;
  }
  // Keys that draw the year screen again.
  for (const char* key : {" ", "/"}) {
    terminal_.Type(key);
    ASSERT_TRUE(terminal_.WaitFor(MenuPrompt));
  }
  // Year steps: "+", Page Down, "-", Page Up.
  terminal_.Type("+");
  ASSERT_TRUE(terminal_.WaitFor("| 公元 1999 年")) << terminal_.Screen();
  terminal_.Press("PPage");
  ASSERT_TRUE(terminal_.WaitFor("| 公元 1998 年")) << terminal_.Screen();
  terminal_.Press("NPage");
  ASSERT_TRUE(terminal_.WaitFor("| 公元 1999 年")) << terminal_.Screen();
  terminal_.Type("-");
  ASSERT_TRUE(terminal_.WaitFor("| 公元 1998 年")) << terminal_.Screen();
  ASSERT_TRUE(terminal_.WaitFor(MenuPrompt));
  // Keys that go back to the start screen to ask for a year.
  for (const char* key : {"0", "a", "F1", "Left"}) {
    const std::string name = key;
    (name.size() == 1) ? terminal_.Type(key) : terminal_.Press(key);
    ASSERT_TRUE(terminal_.WaitFor(YearPrompt)) << key << "\n" << terminal_.Screen();
    ASSERT_TRUE(terminal_.WaitForNo(MenuPrompt)) << key;
    terminal_.Type("1998");
    terminal_.Press("Enter");
    ASSERT_TRUE(terminal_.WaitFor(MenuPrompt)) << key << "\n" << terminal_.Screen();
  }
  // ENTER ends the program like Esc.
  terminal_.Press("Enter");
  ExpectEndedCleanly();
}

TEST_F(TavolidTerminal, LimitsOfTheYearRange) {
  StartYear("11000");
  terminal_.Type("+");  // nothing to step: the year screen again
  ASSERT_TRUE(terminal_.WaitFor(MenuPrompt));
  EXPECT_NE(terminal_.Screen().find("| 公元 11000 年"), std::string::npos);
  terminal_.Press("NPage");  // "Q": asks for a year
  ASSERT_TRUE(terminal_.WaitFor(YearPrompt)) << terminal_.Screen();
  terminal_.Type("-103");
  terminal_.Press("Enter");
  ASSERT_TRUE(terminal_.WaitFor(MenuPrompt)) << terminal_.Screen();
  EXPECT_NE(terminal_.Screen().find("| 公元前 104 年"), std::string::npos);
  terminal_.Press("PPage");  // "I": asks for a year
  ASSERT_TRUE(terminal_.WaitFor(YearPrompt)) << terminal_.Screen();
  terminal_.Type("q");
  terminal_.Press("Enter");
  ExpectEndedCleanly();
}

TEST_F(TavolidTerminal, WholeYearOutputKeyComesBack) {
  StartYear("1998");
  for (const char* key : {"P", "Down"}) {
    std::string(key).size() == 1 ? terminal_.Type(key) : terminal_.Press(key);
    terminal_.Press("Escape");  // leaves its first question
    ASSERT_TRUE(terminal_.WaitFor(MenuPrompt)) << key << "\n" << terminal_.Screen();
  }
  terminal_.Press("Escape");
  ExpectEndedCleanly();
}

TEST_F(TavolidTerminal, AKeyDuringTheCompileEndsTheProgram) {
  ASSERT_TRUE(terminal_.WaitFor(YearPrompt));
  // The key follows ENTER at once, so it is waiting when the compilation starts.
  terminal_.Type("1998\rx");
  ExpectEndedCleanly();
}

TEST_F(TavolidTerminal, InterruptRestoresTheTerminal) {
  ASSERT_TRUE(terminal_.WaitFor(YearPrompt));
  terminal_.Press("C-c");
  ExpectEndedCleanly();
}

// Each signal on a terminal of its own.
class TavolidEndSignals : public TavolidRun {};

TEST_F(TavolidEndSignals, TerminateAndHangUpRestoreTheTerminal) {
  for (const char* signal : {"TERM", "HUP", "QUIT"}) {
    TmuxTerminal terminal(TavolidCommand(), 80, 25, Scratch());
    ASSERT_TRUE(terminal.WaitFor(YearPrompt));
    const int pid = terminal.ProgramPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(RunCommand("kill -" + std::string(signal) + " " + std::to_string(pid)).exitCode, 0);
    ASSERT_TRUE(terminal.WaitFor(Finished)) << signal << "\n" << terminal.Screen();
    EXPECT_NE(terminal.Screen().find("EXIT=0"), std::string::npos) << signal;
    EXPECT_EQ(terminal.PaneValue("alternate_on"), "0") << signal;
    EXPECT_EQ(terminal.Screen().find("-icanon"), std::string::npos) << signal;
  }
}

TEST_F(TavolidTerminal, FlowControlKeysDoNotFreezeTheScreen) {
  ASSERT_TRUE(terminal_.WaitFor(YearPrompt));
  terminal_.Press("C-s");
  StartYear("1998");
  terminal_.Press("C-s");  // the year screen again
  terminal_.Type("1");
  ASSERT_TRUE(terminal_.WaitFor("請輸入農曆日期:")) << terminal_.Screen();
  terminal_.Press("Enter");
  ASSERT_TRUE(terminal_.WaitFor(MenuPrompt)) << terminal_.Screen();
  // Ctrl-C still ends the program, and flow control is back on afterwards.
  terminal_.Press("C-c");
  ExpectEndedCleanly();
}

TEST_F(TavolidTerminal, AByteThatIsNoCharacterTakesNothingWithIt) {
  ASSERT_TRUE(terminal_.WaitFor(YearPrompt));
  terminal_.SendBytes("ff 35");
  terminal_.Press("Enter");
  ASSERT_TRUE(terminal_.WaitFor(MenuPrompt)) << terminal_.Screen();
  EXPECT_NE(terminal_.Screen().find("| 公元    5 年"), std::string::npos) << terminal_.Screen();
  terminal_.Press("Escape");
  ExpectEndedCleanly();
}

// Tavolid in a session of its own gets no SIGHUP when its terminal goes away; wherever it waits,
// it must still notice and end (not spin) within a few seconds.
struct WaitingState {
  const char* name;
  int columns;
  int rows;
  // Brings the program to the state; false when it did not get there.
  bool (*reach)(TmuxTerminal& terminal);
  friend void PrintTo(const WaitingState& state, std::ostream* out) { *out << state.name; }
};

bool ReachYearPrompt(TmuxTerminal& terminal) { return terminal.WaitFor(YearPrompt); }

bool ReachEnlargeWait(TmuxTerminal& terminal) { return terminal.WaitFor("enlarge the terminal to 80 x 25"); }

bool ReachMenu(TmuxTerminal& terminal) {
  if (!terminal.WaitFor(YearPrompt)) return false;
  terminal.Type("1998\r");
  return terminal.WaitFor(MenuPrompt);
}

// From the year screen to the Gregorian month screen of May, without the sexagenary days.
bool OpenMayFromMenu(TmuxTerminal& terminal) {
  terminal.Type("6");
  if (!terminal.WaitFor("年內的公曆月份")) return false;
  terminal.Type("5\r");
  if (!terminal.WaitFor("是否列出干支")) return false;
  terminal.Type("n");
  return terminal.WaitFor("公元 1998 年   五月");
}

bool ReachMonthScreen(TmuxTerminal& terminal) { return ReachMenu(terminal) && OpenMayFromMenu(terminal); }

bool ReachOutputNamePrompt(TmuxTerminal& terminal) {
  if (!ReachMonthScreen(terminal)) return false;
  terminal.Type("P");
  if (!terminal.WaitFor("請輸入檔名(只按 ENTER 為印字機):")) return false;
  terminal.Type("half");
  return terminal.WaitFor("請輸入檔名(只按 ENTER 為印字機): half");
}

class TavolidTerminalGone : public TavolidRun, public ::testing::WithParamInterface<WaitingState> {};

TEST_P(TavolidTerminalGone, EndsWithinSeconds) {
  TmuxTerminal terminal(TavolidCommand("tmux-256color", "LANG=C.UTF-8", "setsid "), GetParam().columns, GetParam().rows,
                        Scratch());
  ASSERT_TRUE(GetParam().reach(terminal)) << terminal.Screen();
  const int pid = terminal.ProgramPid();
  ASSERT_GT(pid, 0);
  terminal.HangUp();
  const bool ended = WaitForEnd(pid, 5);
  EndProcess(pid, 1);  // a program that did not end is not left behind
  EXPECT_TRUE(ended) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(States, TavolidTerminalGone,
                         ::testing::Values(WaitingState{"YearPrompt", 80, 25, ReachYearPrompt},
                                           WaitingState{"EnlargeWait", 70, 20, ReachEnlargeWait},
                                           WaitingState{"Menu", 80, 25, ReachMenu},
                                           WaitingState{"MonthScreen", 80, 25, ReachMonthScreen},
                                           WaitingState{"OutputNamePrompt", 80, 25, ReachOutputNamePrompt}),
                         [](const auto& info) { return std::string(info.param.name); });

// tmux sends the same key sequences whatever TERM says; the program must know them all the same.
class TavolidTerminalTypes : public TavolidRun, public ::testing::WithParamInterface<const char*> {
 protected:
  // Nothing stands after the year prompt.
  static std::string TypedAfterYearPrompt(const std::string& screen) {
    const std::size_t prompt = screen.find(YearPrompt);
    if (prompt == std::string::npos) return "(no prompt)";
    const std::size_t start = prompt + std::string(YearPrompt).size();
    const std::string rest = screen.substr(start, screen.find('\n', start) - start);
    const std::size_t typed = rest.find_first_not_of(' ');
    return typed == std::string::npos ? "" : rest.substr(typed);
  }
};

TEST_P(TavolidTerminalTypes, HomeEndF1AndPageDown) {
  TmuxTerminal terminal(TavolidCommand(GetParam()), 80, 25, Scratch());
  ASSERT_TRUE(terminal.WaitFor(YearPrompt)) << terminal.Screen();
  // At a line prompt they type nothing.
  for (const char* key : {"Home", "End", "F1", "NPage"}) terminal.Press(key);
  terminal.Type("1998");
  terminal.Press("Enter");
  ASSERT_TRUE(terminal.WaitFor(MenuPrompt)) << terminal.Screen();
  EXPECT_NE(terminal.Screen().find("| 公元 1998 年"), std::string::npos) << terminal.Screen();
  // At the year screen each leads to the start screen, which asks for a year afresh.
  for (const char* key : {"Home", "End", "F1"}) {
    terminal.Press(key);
    ASSERT_TRUE(terminal.WaitForNo(MenuPrompt)) << key << "\n" << terminal.Screen();
    ASSERT_TRUE(terminal.WaitFor(YearPrompt)) << key << "\n" << terminal.Screen();
    EXPECT_EQ(TypedAfterYearPrompt(terminal.Screen()), "") << key << "\n" << terminal.Screen();
    terminal.Type("1998");
    terminal.Press("Enter");
    ASSERT_TRUE(terminal.WaitFor(MenuPrompt)) << key << "\n" << terminal.Screen();
  }
  // Page Down on a month screen shows the next month.
  ASSERT_TRUE(OpenMayFromMenu(terminal)) << terminal.Screen();
  terminal.Press("NPage");
  ASSERT_TRUE(terminal.WaitFor("公元 1998 年   六月")) << terminal.Screen();
  terminal.Press("Escape");
  ASSERT_TRUE(terminal.WaitFor(MenuPrompt)) << terminal.Screen();
  // And at the year screen it steps the year.
  terminal.Press("NPage");
  ASSERT_TRUE(terminal.WaitFor("| 公元 1999 年")) << terminal.Screen();
  ASSERT_TRUE(terminal.WaitFor(MenuPrompt)) << terminal.Screen();
  terminal.Press("Escape");
  ASSERT_TRUE(terminal.WaitFor(Finished)) << terminal.Screen();
  EXPECT_NE(terminal.Screen().find("EXIT=0"), std::string::npos) << terminal.Screen();
}

INSTANTIATE_TEST_SUITE_P(Types, TavolidTerminalTypes, ::testing::Values("xterm-256color", "vt100", "tmux-256color"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

class TavolidSmallTerminal : public TavolidRun {};

TEST_F(TavolidSmallTerminal, KeepsTheKeysTypedMeanwhile) {
  TmuxTerminal terminal(TavolidCommand(), 80, 25, Scratch());
  ASSERT_TRUE(terminal.WaitFor(YearPrompt)) << terminal.Screen();
  terminal.Type("20");
  ASSERT_TRUE(terminal.WaitFor(std::string(YearPrompt) + " 20")) << terminal.Screen();
  terminal.Resize(70, 20);
  ASSERT_TRUE(terminal.WaitFor("enlarge the terminal to 80 x 25")) << terminal.Screen();
  terminal.Type("25");
  terminal.Press("Enter");
  terminal.Resize(80, 25);
  ASSERT_TRUE(terminal.WaitFor(MenuPrompt)) << terminal.Screen();
  EXPECT_NE(terminal.Screen().find("| 公元 2025 年"), std::string::npos) << terminal.Screen();
  // ENTER and at once a smaller terminal: the ENTER still counts.
  terminal.Type("0");
  ASSERT_TRUE(terminal.WaitFor(YearPrompt)) << terminal.Screen();
  terminal.Type("1998");
  terminal.Press("Enter");
  terminal.Resize(70, 20);
  ASSERT_TRUE(terminal.WaitFor("enlarge the terminal to 80 x 25")) << terminal.Screen();
  terminal.Resize(80, 25);
  ASSERT_TRUE(terminal.WaitFor("| 公元 1998 年")) << terminal.Screen();
  ASSERT_TRUE(terminal.WaitFor(MenuPrompt)) << terminal.Screen();
  terminal.Press("Escape");
  ASSERT_TRUE(terminal.WaitFor(Finished)) << terminal.Screen();
  EXPECT_NE(terminal.Screen().find("EXIT=0"), std::string::npos);
}

TEST_F(TavolidSmallTerminal, AsksToEnlargeAndShowsTheWholeScreenAgain) {
  TmuxTerminal terminal(TavolidCommand(), 70, 20, Scratch());
  ASSERT_TRUE(terminal.WaitFor("enlarge the terminal to 80 x 25")) << terminal.Screen();
  terminal.Resize(80, 25);
  ASSERT_TRUE(terminal.WaitFor(YearPrompt)) << terminal.Screen();
  terminal.Type("1998\r");
  ASSERT_TRUE(terminal.WaitFor(MenuPrompt)) << terminal.Screen();
  // Made small again and then large, the terminal gets the whole year screen back, also the
  // columns and rows it lost for a while.
  terminal.Resize(70, 20);
  ASSERT_TRUE(terminal.WaitFor("enlarge the terminal to 80 x 25")) << terminal.Screen();
  terminal.Resize(80, 25);
  ASSERT_TRUE(terminal.WaitFor("|     二月小 初一日: 18/ 3/ 1999 星期四 |")) << terminal.Screen();
  // The border lines above and below the box, full width.
  const std::string border = "+" + std::string(37, '-') + "+" + std::string(39, '-') + "+";
  const std::string screen = terminal.Screen();
  ASSERT_NE(screen.find(border), std::string::npos) << screen;
  EXPECT_NE(screen.find(border), screen.rfind(border)) << screen;
  terminal.Press("Escape");
  ASSERT_TRUE(terminal.WaitFor(Finished)) << terminal.Screen();
  EXPECT_NE(terminal.Screen().find("EXIT=0"), std::string::npos);
}

class TavolidEightColourTerminal : public TavolidRun {};

TEST_F(TavolidEightColourTerminal, ShowsTheYearScreen) {
  TmuxTerminal terminal(TavolidCommand("screen"), 80, 25, Scratch());
  ASSERT_TRUE(terminal.WaitFor(YearPrompt)) << terminal.Screen();
  terminal.Type("1998");
  terminal.Press("Enter");
  ASSERT_TRUE(terminal.WaitFor(MenuPrompt)) << terminal.Screen();
  // Light colours are the bold forms of the eight.
  const std::string coloured = terminal.ColouredScreen();
  const std::size_t leap = coloured.find("閏  五月小");
  ASSERT_NE(leap, std::string::npos);
  const std::size_t lastColour = coloured.rfind("\x1b[", leap);
  const std::string sequence = coloured.substr(lastColour, leap - lastColour);
  EXPECT_TRUE(sequence.find("1") != std::string::npos && sequence.find("31") != std::string::npos) << sequence;
  terminal.Press("Escape");
  ASSERT_TRUE(terminal.WaitFor(Finished));
  EXPECT_NE(terminal.Screen().find("EXIT=0"), std::string::npos);
}

// A system clock set outside the years Tavolid takes (tests/support/fixed_clock.c): Enter alone
// at the year prompt compiles nothing and asks again, as for a year typed out of range.
class TavolidWrongClock : public TavolidRun, public ::testing::WithParamInterface<long long> {};

TEST_P(TavolidWrongClock, TheSystemYearIsRefused) {
  if (std::string(FIXED_CLOCK_LIBRARY).empty()) GTEST_SKIP() << "no fixed clock under an emulator";
  const std::string clock = "LANG=C.UTF-8 LD_PRELOAD=" + ShellQuoted(FIXED_CLOCK_LIBRARY) +
                            " FIXED_CLOCK_SECONDS=" + std::to_string(GetParam()) +
                            " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:log_path=" +
                            Scratch() + "/" + SanitizerLog + "\"";
  TmuxTerminal terminal(TavolidCommand("tmux-256color", clock), 80, 25, Scratch());
  ASSERT_TRUE(terminal.WaitFor(YearPrompt)) << terminal.Screen();
  terminal.Press("Enter");
  // Asked again: the year typed next is the one compiled, not the clock's.
  terminal.Type("2027\r");
  ASSERT_TRUE(terminal.WaitFor(MenuPrompt)) << terminal.Screen();
  EXPECT_NE(terminal.Screen().find("| 公元 2027 年"), std::string::npos) << terminal.Screen();
  terminal.Press("Escape");
  ASSERT_TRUE(terminal.WaitFor(Finished)) << terminal.Screen();
  EXPECT_NE(terminal.Screen().find("EXIT=0"), std::string::npos) << terminal.Screen();
}

// 11005, -300, 1,000,000 and 2,000,000,000 (1 June of each, in seconds since 1970).
INSTANTIATE_TEST_SUITE_P(Years, TavolidWrongClock,
                         ::testing::Values(285130108800LL, -71621193600LL, 31494797913600LL, 63113841845913600LL));

class TavolidPlainLocale : public TavolidRun {};

TEST_F(TavolidPlainLocale, StillShowsChinese) {
  // An ASCII-only locale could show no Chinese at all; the program then writes UTF-8.
  TmuxTerminal terminal(TavolidCommand("tmux-256color", "LANG= LC_ALL= LC_CTYPE="), 80, 25, Scratch());
  ASSERT_TRUE(terminal.WaitFor(YearPrompt)) << terminal.Screen();
  terminal.Type("q\r");
  ASSERT_TRUE(terminal.WaitFor(Finished));
  EXPECT_NE(terminal.Screen().find("EXIT=0"), std::string::npos);
}

// A Big5 terminal (luit between tmux's UTF-8 and the program): Chinese typed there is read as
// Big5, and a file name typed in Chinese is a Big5 name on disk.
class TavolidBig5Locale : public TavolidRun {};

TEST_F(TavolidBig5Locale, TypedChineseNamesTheFileInBig5) {
  const std::string locpath = BuiltLocale("zh_TW", "BIG5", "zh_TW.BIG5");
  ASSERT_NE(locpath, "") << "localedef cannot build zh_TW.BIG5 (the locales package is missing)";
  // luit itself talks UTF-8 to tmux. It takes the character set selections of tmux's own
  // terminal description (enacs) for the program's, so the terminal passes for an xterm.
  TmuxTerminal terminal(
      TavolidCommand("xterm-256color", "LANG=C.UTF-8", "luit -encoding Big5 -- env " + locpath + " LANG=zh_TW.BIG5 "), 80,
      25, Scratch());
  ASSERT_TRUE(terminal.WaitFor(YearPrompt)) << terminal.Screen();
  terminal.Type("1998\r");
  ASSERT_TRUE(terminal.WaitFor(MenuPrompt)) << terminal.Screen();
  ASSERT_TRUE(OpenMayFromMenu(terminal)) << terminal.Screen();
  terminal.Type("P");
  ASSERT_TRUE(terminal.WaitFor("請輸入檔名(只按 ENTER 為印字機):")) << terminal.Screen();
  terminal.Type("年表.txt");
  ASSERT_TRUE(terminal.WaitFor("請輸入檔名(只按 ENTER 為印字機): 年表.txt")) << terminal.Screen();
  terminal.Press("Enter");
  ASSERT_TRUE(terminal.WaitForNo("請輸入檔名")) << terminal.Screen();
  ASSERT_TRUE(terminal.WaitFor("請按一鍵繼續")) << terminal.Screen();
  // 年表 in Big5 is A6 7E AA ED.
  std::ifstream written(Scratch() + "/\xa6\x7e\xaa\xed.txt", std::ios::binary);
  ASSERT_TRUE(written.good()) << RunCommand("ls " + ShellQuoted(Scratch()) + " | od -c").output;
  std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\xa4\xad\xa4\xeb"), std::string::npos);  // 五月
  terminal.Press("Escape");
  ASSERT_TRUE(terminal.WaitFor(MenuPrompt)) << terminal.Screen();
  terminal.Press("Escape");
  ASSERT_TRUE(terminal.WaitFor(Finished)) << terminal.Screen();
}

// A locale whose character set has no Chinese cannot show the screens: the program says so.
class TavolidLatinLocale : public TavolidRun {};

TEST_F(TavolidLatinLocale, IsRefusedWithAPlainMessage) {
  const std::string locpath = BuiltLocale("de_DE", "ISO-8859-1", "de_DE.ISO-8859-1");
  ASSERT_NE(locpath, "") << "localedef cannot build de_DE.ISO-8859-1 (the locales package is missing)";
  TmuxTerminal terminal(TavolidCommand("tmux-256color", locpath + " LANG=de_DE.ISO-8859-1"), 80, 25, Scratch());
  ASSERT_TRUE(terminal.WaitFor(Finished)) << terminal.Screen();
  const std::string screen = terminal.Screen();
  EXPECT_NE(screen.find("cannot show Chinese in the locale de_DE.ISO-8859-1 (character set ISO-88"), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("UTF-8 or Big5 locale"), std::string::npos) << screen;
  EXPECT_NE(screen.find("EXIT=1"), std::string::npos) << screen;
}

class TavolidDecimalCommaLocale : public TavolidRun {};

TEST_F(TavolidDecimalCommaLocale, KeepsTheDecimalPoint) {
  // A locale that writes decimals with a comma, built where this test can reach it.
  const std::string localeDir = Scratch() + "/locales";
  if (RunCommand("mkdir " + ShellQuoted(localeDir)).exitCode != 0 ||
      RunCommand("localedef -i de_DE -f UTF-8 " + ShellQuoted(localeDir + "/de_DE.UTF-8") + " >/dev/null 2>&1")
              .exitCode != 0) {
    FAIL() << "localedef cannot build de_DE.UTF-8 from the installed locale sources";
  }
  TmuxTerminal terminal(TavolidCommand("tmux-256color", "LOCPATH=" + ShellQuoted(localeDir) + " LANG=de_DE.UTF-8"),
                        80, 25, Scratch());
  ASSERT_TRUE(terminal.WaitFor(YearPrompt)) << terminal.Screen();
  terminal.Type("1998\r");
  ASSERT_TRUE(terminal.WaitFor(MenuPrompt)) << terminal.Screen();
  // The seconds of TD - UT, written with one decimal.
  const std::string screen = terminal.Screen();
  const std::string minuteMark = " 分 ";
  const std::size_t start = screen.find(minuteMark) + minuteMark.size();
  const std::size_t end = screen.find(" 秒", start);
  ASSERT_NE(end, std::string::npos) << screen;
  const std::string value = screen.substr(start, end - start);
  EXPECT_NE(value.find('.'), std::string::npos) << value;
  EXPECT_EQ(value.find(','), std::string::npos) << value;
  terminal.Press("Escape");
  ASSERT_TRUE(terminal.WaitFor(Finished));
}

// Unknown, empty or no TERM, and a terminal that cannot place the cursor.
class TavolidUnknownTerminal : public TavolidRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(TavolidUnknownTerminal, SaysSoAndEnds) {
  TmuxTerminal terminal(TavolidCommand(GetParam()), 80, 25, Scratch());
  ASSERT_TRUE(terminal.WaitFor(Finished)) << terminal.Screen();
  const std::string shown = GetParam() == NoTerm ? "" : GetParam();
  EXPECT_NE(terminal.Screen().find("cannot use this terminal (TERM=" + shown + ")"), std::string::npos)
      << terminal.Screen();
  EXPECT_NE(terminal.Screen().find("EXIT=1"), std::string::npos) << terminal.Screen();
}

INSTANTIATE_TEST_SUITE_P(Types, TavolidUnknownTerminal, ::testing::Values("no-such-terminal", "dumb", "", NoTerm));

class TavolidWithoutTerminal : public TavolidRun {};

TEST_F(TavolidWithoutTerminal, SaysSoAndEnds) {
  const CommandResult result =
      RunCommand(SanitizerOptions() + ShellQuoted(TAVOLID_PROGRAM) + " </dev/null 2>&1 | cat; exit ${PIPESTATUS:-0}");
  EXPECT_NE(result.output.find("needs a terminal"), std::string::npos) << result.output;
  const CommandResult status =
      RunCommand(SanitizerOptions() + ShellQuoted(TAVOLID_PROGRAM) + " </dev/null >/dev/null 2>&1; echo $?");
  EXPECT_EQ(status.output, "1\n");
}

}  // namespace
}  // namespace tavoli::e2e
