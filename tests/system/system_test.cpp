// The system layer: character sets through iconv, and a program started with its input.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "system/charset_conversion.h"
#include "system/program_launch.h"

namespace tavoli::testing {
namespace {

// Checks conversions between character sets and the running of programs found on PATH. A
// conversion reports the text made so far, an errno value and how much input it used, so the tests
// can tell a finished text from one that stopped midway. The launch tests write small shell
// scripts into a directory of their own at the front of PATH, run them by name and compare how
// they ended and what they received.
TEST(CharsetConversion, GrowsItsOutputEndsTheTextAndSaysWhereItStopped) {
  const std::string ascii(5000, 'a');  // four bytes each in UTF-32: more than the first guess
  struct Case {
    std::string input;
    const char* to;
    const char* from;
    std::string text;
    // An errno value: 0 for a whole text, EILSEQ for a character the target lacks, EINVAL for
    // input that ends inside a character, EBADF for an unknown set.
    int error;
    // The input bytes used before the stop. In the 甲😀 case it is 3, the UTF-8 length of the first
    // character.
    std::size_t consumed;
  } cases[] = {
      {ascii, "UTF-32LE", "UTF-8", [&] {
         std::string wide;
         // The braces build four separate bytes, lowest first, and so keep the zeros that a C
         // string would end at.
         for (char c : ascii) wide += std::string{c, 0, 0, 0};
         return wide;
       }(), 0, 5000},
      // Big5-HKSCS holds Ê back for an accent that may follow, until told the text ends.
      {"\xC3\x8A", "BIG5-HKSCS", "UTF-8", "\x88\x66", 0, 2},
      {"\xE7\x94\xB2\xF0\x9F\x98\x80", "CP950", "UTF-8", "\xA5\xD2", EILSEQ, 3},  // 甲, then 😀 has no code
      {"\xA5\xD2\xA5", "UTF-8", "CP950", "\xE7\x94\xB2", EINVAL, 2},              // 甲 and half a character
      {"abc", "NO-SUCH-SET", "UTF-8", "", EBADF, 0},
  };
  for (const Case& c : cases) {
    const ConvertedText converted = ConvertCharset(c.input, c.to, c.from);
    EXPECT_EQ(converted.text, c.text) << c.to;
    EXPECT_EQ(converted.error, c.error) << c.to;
    EXPECT_EQ(converted.consumed, c.consumed) << c.to;
  }
}

TEST(CharsetConversion, AKeptConverterStartsEveryTextAfresh) {
  CharsetConverter decoder("UTF-8", "CP950");
  ASSERT_TRUE(decoder.usable());
  EXPECT_EQ(decoder.Convert("\xA5").error, EINVAL);
  // If the lone \xA5 of the call before were still held, this text would be read as \xA5\xA5 and a
  // stray \xD2.
  const ConvertedText next = decoder.Convert("\xA5\xD2");
  EXPECT_TRUE(next.whole());
  EXPECT_EQ(next.text, "\xE7\x94\xB2");
  EXPECT_FALSE(CharsetConverter("UTF-8", "NO-SUCH-SET").usable());
}

class ProgramLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run side by side out of each other's directory.
    dir_ = std::filesystem::temp_directory_path() / ("tavoli-launch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    const char* path = std::getenv("PATH");
    // Copied at once, since setenv may invalidate the pointer getenv gave.
    oldPath_ = path != nullptr ? path : "";
    ::setenv("PATH", (dir_.string() + ":/usr/bin:/bin").c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", oldPath_.c_str(), 1);
    std::filesystem::remove_all(dir_);
  }
  void Script(const std::string& name, const std::string& body) {
    const std::string file = (dir_ / name).string();
    // The temporary stream closes at the end of this statement; a script still open for writing
    // could not be started.
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    ::chmod(file.c_str(), 0755);
  }
  std::filesystem::path dir_;
  std::string oldPath_;
};

TEST_F(ProgramLaunch, TheProgramOnPathGetsItsArgumentsAndInputAndItsFirstErrorLineIsKept) {
  Script("fake-lp", "echo \"$@\" > '" + (dir_ / "arguments").string() + "'\ncat > '" + (dir_ / "input").string() +
                        "'\necho 'lp: no such queue' >&2\necho second >&2\nexit 3");
  // The explicit length carries the NUL inside the input, where a plain C string would end after
  // "%PDF".
  const ProgramRun run = RunWithInput("fake-lp", {"-d", "Office"}, std::string("%PDF\0bytes", 10));
  EXPECT_EQ(run.ending, ProgramRun::Ending::Exited);
  EXPECT_EQ(run.exitStatus, 3);
  // Exited says just that the program ended by itself; success also depends on the status, here 3.
  EXPECT_FALSE(run.succeeded());
  EXPECT_EQ(run.errorLine, "lp: no such queue");
  std::ifstream arguments(dir_ / "arguments"), input(dir_ / "input", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(arguments), {}), "-d Office\n");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(input), {}), std::string("%PDF\0bytes", 10));
}

TEST_F(ProgramLaunch, AMissingAKilledAndAnUnstartableProgramAreToldApart) {
  // The shell sends itself SIGKILL, which it cannot catch, so it ends by a signal and not with a
  // status.
  Script("killed-lp", "kill -9 $$");
  Script("plain-file", "exit 0");
  ::chmod((dir_ / "plain-file").c_str(), 0644);
  EXPECT_EQ(RunWithInput("no-such-tavoli-program", {}, "x").ending, ProgramRun::Ending::NotFound);
  EXPECT_EQ(RunWithInput("killed-lp", {}, "x").ending, ProgramRun::Ending::Killed);
  // The file is on PATH but lacks the execute bit, which gives EACCES even to root, and must not
  // be reported as missing.
  const ProgramRun refused = RunWithInput("plain-file", {}, "x");
  EXPECT_EQ(refused.ending, ProgramRun::Ending::NotStarted);
  EXPECT_EQ(refused.error, EACCES);
  EXPECT_TRUE(RunWithInput("true", {}, "").succeeded());
}

}  // namespace
}  // namespace tavoli::testing
