// Files and the print queue behind the console's outputs, and the message a failed one leaves.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "almanac/big5.h"
#include "console/terminal/memory_console.h"
#include "console/screens/month_screens.h"
#include "console/terminal/output_sink.h"
#include "core/calendar_names.h"
#include "screen_test_years.h"
#include "tests/support/big5_text.h"

namespace tavoli {
namespace {

using screen_testing::CompiledYear;
using screen_testing::FileBytes;
using screen_testing::RealOutputConsole;
using screen_testing::ScopedPath;
using screen_testing::ScratchDirectory;
using screen_testing::WriteFile;

using testing::Big5Bytes;

// The colour change in the middle must leave no bytes behind, so both lines compare equal to
// TwoLinesBig5. The result is that of Close, where a sink reports whether its text reached its
// destination.
bool WriteTwoLines(TextOutput& output) {
  output.WriteText("公元 1998 年");
  output.WriteLineBreak();
  output.SetColour(colour::Yellow);  // ignored
  output.WriteText("|  星期日  |");
  output.WriteLineBreak();
  return static_cast<bool>(output.Close());
}

// What a failed Close said (Close again gives the same outcome).
std::string FailureOf(TextOutput& output) {
  const Outcome<> closed = output.Close();
  return closed ? std::string() : closed.failure().message;
}

// CR LF is appended after each converted line, the last included, because WriteTwoLines ends both
// lines with WriteLineBreak.
const std::string TwoLinesBig5 = Big5Bytes("公元 1998 年") + "\r\n" + Big5Bytes("|  星期日  |") + "\r\n";

TEST(FileSink, WritesBig5WithCrLfAndReplacesAnOlderFileLeavingNothingElse) {
  ScratchDirectory dir;
  WriteFile(dir / "year.txt", "older and longer text that must go entirely");
  // 0640 differs from the 0644 a new file gets under the common umask 022, so the mode check below
  // can tell kept permissions from default ones.
  chmod((dir / "year.txt").c_str(), 0640);
  auto output = OpenOutputSink(dir / "year.txt");
  EXPECT_TRUE(WriteTwoLines(*output));
  EXPECT_EQ(FileBytes(dir / "year.txt"), TwoLinesBig5);
  // A temporary file left beside the target would appear in this list.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"year.txt"});
  struct stat info {};
  ASSERT_EQ(stat((dir / "year.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(FileSink, NothingIsWrittenBeforeCloseAndNothingWithoutIt) {
  ScratchDirectory dir;
  {
    // The inner scope destroys the sink without a Close. The directory is checked once while the
    // text is pending and once after the destructor has run.
    auto output = OpenFileSink(dir / "never.txt");
    output->WriteText("abc");
    EXPECT_TRUE(dir.Names().empty());
  }
  EXPECT_TRUE(dir.Names().empty());
}

TEST(FileSink, FailuresNameTheFileAndTheReasonAndKeepTheOlderFile) {
  ScratchDirectory dir;
  WriteFile(dir / "keep.txt", "old");
  std::filesystem::create_directory(dir / "folder");
  struct Case {
    std::string path;
    std::string text;
    std::string reason;
  };
  // The first three paths cannot be written: a missing parent, a directory as the target, and a
  // regular file used as a parent. The last path is writable but its text has a character that
  // Big5 lacks, so it shows that a failed conversion leaves the old contents alone.
  const Case cases[] = {
      {dir / "missing/year.txt", "abc", "路徑不存在"},
      {dir / "folder", "abc", "這是一個目錄"},
      {dir / "keep.txt/x", "abc", "路徑中有一部分不是目錄"},
      {dir / "keep.txt", "no Big5 code: \xF0\x9F\x98\x80", "無法轉為 Big5"},
  };
  for (const Case& c : cases) {
    auto output = OpenFileSink(c.path);
    output->WriteText(c.text);
    EXPECT_FALSE(output->Close()) << c.path;
    EXPECT_NE(FailureOf(*output).find("無法寫入檔案 " + c.path), std::string::npos) << FailureOf(*output);
    EXPECT_NE(FailureOf(*output).find(c.reason), std::string::npos) << FailureOf(*output);
  }
  EXPECT_EQ(FileBytes(dir / "keep.txt"), "old");
  // Directory iteration has no defined order, so the names are sorted before they are compared.
  // The two entries made above must be the only ones after four failures.
  std::vector<std::string> names = dir.Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"folder", "keep.txt"}));
}

TEST(FileSink, AFailureNamesTheFileAsTyped) {
  ScratchDirectory dir;
  // The name as a Big5 terminal typed it, and as the file system holds it.
  auto output = OpenFileSink(dir / "missing/\xa6\x7e.txt", dir / "missing/年.txt");
  output->WriteText("abc");
  EXPECT_FALSE(output->Close());
  // The slash binds tighter than the plus, so the path is joined first and the message is built
  // around it. The name expected is the second argument, in UTF-8, not the Big5 bytes of the
  // first.
  EXPECT_NE(FailureOf(*output).find("無法寫入檔案 " + dir / "missing/年.txt" + ": 路徑不存在"),
            std::string::npos)
      << FailureOf(*output);
}

TEST(FileSink, ANamedPipeIsWrittenInPlaceAndOneNobodyReadsIsAFailure) {
  ScratchDirectory dir;
  const std::string pipe = dir / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  {
    // No process has the pipe open for reading yet. A plain blocking open for writing would hang
    // here, so Close has to fail instead of waiting for a reader.
    auto output = OpenFileSink(pipe);
    output->WriteText("abc");
    EXPECT_FALSE(output->Close());
    EXPECT_EQ(FailureOf(*output), "無法寫入檔案 " + pipe + ": 裝置未就緒");
  }
  // O_NONBLOCK lets this open return although there is no writer yet. The reader must exist before
  // the second Close, or that one would fail like the first.
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  auto output = OpenFileSink(pipe);
  EXPECT_TRUE(WriteTwoLines(*output));
  char buffer[256] = {};
  // Writer and reader share one thread, which works because the two short lines fit in the pipe's
  // buffer and wait there until this read.
  const ssize_t got = read(reader, buffer, sizeof buffer);
  close(reader);
  EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0), TwoLinesBig5);
  struct stat info {};
  ASSERT_EQ(stat(pipe.c_str(), &info), 0);
  // Replacing the target by a new file, as is right for a regular file, would have turned the pipe
  // into a regular file.
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"pipe"});
}

TEST(PrinterSink, HandsTheBig5TextToLpOnItsStandardInput) {
  ScratchDirectory dir;
  WriteFile(dir / "lp", "#!/bin/sh\n/bin/cat > \"" + (dir / "printed") + "\"\necho 'request id is prn-1'\n", true);
  ScopedPath path(dir.Path());
  auto output = OpenOutputSink("");
  EXPECT_TRUE(WriteTwoLines(*output));
  // The copy is read right after Close, so Close may not return before lp has finished.
  EXPECT_EQ(FileBytes(dir / "printed"), TwoLinesBig5);
}

TEST(PrinterSink, AMissingOrRefusingPrintQueueIsAFailureWithItsReason) {
  ScratchDirectory dir;
  {
    // With PATH reduced to the scratch directory, an lp installed on the machine cannot be found.
    // The scope ends before the next ScopedPath is made, so that one saves the original PATH
    // again.
    ScopedPath path(dir.Path());  // no lp there
    auto output = OpenOutputSink("");
    EXPECT_FALSE(WriteTwoLines(*output));
    EXPECT_EQ(FailureOf(*output), "無法輸出至印字機 prn: 找不到列印程式 lp");
  }
  ScopedPath path(dir.Path());
  // lp's own reason when it gives one (as lp of CUPS does without a print server), else its status.
  const std::pair<std::string, std::string> refusals[] = {
      {"echo 'lp: Error - No default destination.' >&2\nexit 1",
       "無法輸出至印字機 prn: lp: Error - No default destination."},
      {"exit 2", "無法輸出至印字機 prn: lp 拒絕了列印工作 (結束碼 2)"},
  };
  for (const auto& [script, message] : refusals) {
    // The script reads all its input before it refuses, so the failure comes from its exit status
    // and not from a broken pipe. The first script's error line becomes the reason; the second is
    // silent, so its status 2 is quoted.
    WriteFile(dir / "lp", "#!/bin/sh\n/bin/cat > /dev/null\n" + script + "\n", true);
    auto output = OpenOutputSink("");
    EXPECT_FALSE(WriteTwoLines(*output));
    EXPECT_EQ(FailureOf(*output), message);
  }
}

TEST(FinishOutput, ShowsTheFailureOnTheBottomRowsAndWaitsForAKey) {
  MemoryConsole console;
  console.Type("k");
  auto output = OpenFileSink("/nonexistent-tavoli-dir/year.txt");
  EXPECT_FALSE(FinishOutput(console, *output));
  EXPECT_EQ(console.KeysLeft(), 0);
  // This is the screen as it stood when FinishOutput waited for the key, with the message still on
  // it.
  const ScreenImage& shown = console.ScreensAtReads().at(0);
  EXPECT_EQ(shown.RowText(24), "無法寫入檔案 /nonexistent-tavoli-dir/year.txt: 路徑不存在");
  EXPECT_EQ(shown.ColourAt(1, 24), colour::LightRed);
  EXPECT_EQ(shown.RowText(25), "請按一鍵繼續");
  EXPECT_EQ(console.Colour(), colour::LightGrey);

  // A long name is cut in the middle so that the message keeps to its row and to its reason.
  MemoryConsole narrow;
  narrow.Type("k");
  // The full message would take 169 columns: 13 up to the name, 144 for the name and 12 for the
  // colon and reason, Chinese characters counting two each. Cut to 79, it leaves the name 54
  // columns, dots included.
  auto longName = OpenFileSink("/nonexistent-tavoli-dir/" + std::string(120, 'x'));
  EXPECT_FALSE(FinishOutput(narrow, *longName));
  const std::string row = narrow.ScreensAtReads().at(0).RowText(24);
  EXPECT_EQ(TextWidth(row), 79);
  EXPECT_EQ(row.rfind("無法寫入檔案 /nonexist", 0), 0u) << row;
  EXPECT_TRUE(screen_testing::EndsWith(row, "xxx: 路徑不存在")) << row;
  EXPECT_NE(row.find("..."), std::string::npos);
  EXPECT_EQ(narrow.ScreensAtReads().at(0).RowText(25), "請按一鍵繼續");
}

TEST(FinishOutput, ASuccessfulOutputAsksNothing) {
  ScratchDirectory dir;
  MemoryConsole console;
  auto output = OpenFileSink(dir / "ok.txt");
  output->WriteText("ok");
  EXPECT_TRUE(FinishOutput(console, *output));
  // No key was scripted, and the absence of any recorded read shows that success does not wait for
  // one.
  EXPECT_TRUE(console.ScreensAtReads().empty());
  EXPECT_EQ(FileBytes(dir / "ok.txt"), "ok");
}

// From the month screen: the message, a key, and the same month on the screen again.
TEST(MonthScreenOutput, UnwritablePathAndMissingPrinterEndInTheMessageAndTheMonth) {
  ScratchDirectory dir;
  ScopedPath path(dir.Path());
  struct Case {
    std::string name;
    std::string message;
  };
  for (const Case& c : {Case{dir / "missing/june.txt", "無法寫入檔案 " + (dir / "missing/june.txt") + ": 路徑不存在"},
                        Case{"", "無法輸出至印字機 prn: 找不到列印程式 lp"}}) {
    RealOutputConsole console;
    console.TypeLine("6");
    console.Type("n");
    console.Type("P");
    console.TypeLine(c.name);
    console.Type(" ");
    console.PressKey(keycode::Escape);
    ShowGregorianMonth(console, CompiledYear(1998));
    ASSERT_FALSE(console.ScriptExhausted());
    const auto& reads = console.ScreensAtReads();
    // One read per scripted answer: month, "n", "P" on the month screen (2), file name, key after
    // the message (4), Escape on the month again (5). That is why screen 5 is compared with screen
    // 2.
    ASSERT_EQ(reads.size(), 6u);
    EXPECT_EQ(reads[4].RowText(24), c.message);
    EXPECT_EQ(reads[5].RowText(2), reads[2].RowText(2));
    EXPECT_EQ(reads[5].RowText(25), reads[2].RowText(25));
  }
}

TEST(MonthScreenOutput, AFileNameWritesTheGridToThatFile) {
  ScratchDirectory dir;
  RealOutputConsole console;
  console.TypeLine("6");
  console.Type("n");
  console.Type("P");
  // Unlike the failing cases, no key is scripted between the name and Escape, since a successful
  // output shows no message to dismiss.
  console.TypeLine(dir / "june.txt");
  console.PressKey(keycode::Escape);
  ShowGregorianMonth(console, CompiledYear(1998));
  std::string expected;
  {
    struct Collect : TextWriter {
      std::string text;
      void WriteText(std::string_view utf8) override { text += utf8; }
      void WriteLineBreak() override { text += "\r\n"; }
      void SetColour(int) override {}
    } collect;
    // Month 6 and false repeat the answers "6" and "n" given to the screen; they must change
    // together.
    WriteGregorianMonth(collect, CompiledYear(1998), 6, false);
    expected = Big5Bytes(collect.text);
  }
  EXPECT_EQ(FileBytes(dir / "june.txt"), expected);
}

}  // namespace
}  // namespace tavoli
