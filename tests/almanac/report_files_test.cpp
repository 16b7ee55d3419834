// The report files of a compiled year: their names, order, Big5 bytes, progress and failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "almanac/holidays.h"
#include "almanac/month_reports.h"
#include "almanac/report_files.h"
#include "almanac/term_phase_tables.h"
#include "almanac/whole_year_text.h"
#include "almanac/year_summary.h"
#include "text_test_years.h"

namespace tavoli {
namespace {

namespace fs = std::filesystem;
using testing::Big5FileBytes;
using testing::CompiledYear;

// Gives each test a new, empty directory, so the exact sets of names compared below hold nothing
// from another test or run.
class ReportDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the six X's in place, so the pattern has to be a
    // modifiable string. Only afterwards does it name the directory.
    std::string pattern = (fs::temp_directory_path() / "tavoli-reports-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  // Removal is recursive, because tests leave files and even a subdirectory behind.
  void TearDown() override { fs::remove_all(dir); }

  // The slash at the end is needed: the report names are appended to the prefix as they stand.
  std::string Prefix() const { return dir.string() + "/"; }

  // A set makes the comparison independent of the order in which the directory is read.
  // Subdirectories are listed too.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
  }

  static std::string Bytes(const fs::path& path) { return testing::FileBytes(path.string()); }

  fs::path dir;
};

// The context must point to a std::vector<int> that outlives the run; each report appends one
// number to it.
void RecordPercent(void* context, int percent) { static_cast<std::vector<int>*>(context)->push_back(percent); }


TEST_F(ReportDirectoryTest, Year1998WritesThirtyBig5FilesInOrderAndDeletesThem) {
  const YearAlmanac& almanac = CompiledYear(1998);
  // Three tables, twelve Gregorian months, thirteen lunar months with 105 after 5, then two more
  // files make 30.
  const std::vector<std::string> order = {
      "~c.tmp",  "~w.tmp",  "~p.tmp",  "~m1.tmp", "~m2.tmp", "~m3.tmp",  "~m4.tmp",   "~m5.tmp",
      "~m6.tmp", "~m7.tmp", "~m8.tmp", "~m9.tmp", "~m10.tmp", "~m11.tmp", "~m12.tmp", "~l1.tmp",
      "~l2.tmp", "~l3.tmp", "~l4.tmp", "~l5.tmp", "~l105.tmp", "~l6.tmp", "~l7.tmp",  "~l8.tmp",
      "~l9.tmp", "~l10.tmp", "~l11.tmp", "~l12.tmp", "~h.tmp",  "~c2.tmp"};
  EXPECT_EQ(FilesTotal(almanac), 30);
  EXPECT_EQ(ReportFileNames(almanac), order);

  std::vector<int> percents;
  // The null pointer stands in the place of shouldStop, so this run is never asked to stop.
  ReportFilesResult result = WriteReportFiles(almanac, {Prefix(), false}, {RecordPercent, nullptr, &percents});
  ASSERT_TRUE(result.ok()) << result.failure->Message();
  EXPECT_EQ(result.filesDone, 30);
  ASSERT_EQ(percents.size(), 30u);
  // One file of 30 is 3.33 percent, reported as 3.
  EXPECT_EQ(percents.front(), 3);
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_EQ(percents.back(), 100);
  EXPECT_EQ(Names(), std::set<std::string>(order.begin(), order.end()));

  EXPECT_EQ(Bytes(dir / "~c.tmp"), Big5FileBytes(MonthListReport(almanac)));
  EXPECT_EQ(Bytes(dir / "~w.tmp"), Big5FileBytes(TermTableReport(almanac)));
  EXPECT_EQ(Bytes(dir / "~l105.tmp"), Big5FileBytes(LunarMonthReport(almanac, 105, false)));
  EXPECT_EQ(Bytes(dir / "~h.tmp"), Big5FileBytes(HolidayReport(almanac)));
  for (const std::string& name : order) {
    const std::string bytes = Bytes(dir / name);
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_TRUE(bytes.ends_with("\r\n")) << name;
    // Searching for the LF byte is sound in Big5, since no second byte of a character is as low as
    // 0x0A. The test for i > 0 keeps the look at the byte before inside the string.
    for (size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1)) {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " has a bare LF at byte " << i;
    }
    const FileOutcome<TextLines> back = ReadBig5TextFile((dir / name).string());
    ASSERT_TRUE(back) << back.failure().Message();
    EXPECT_FALSE(back->empty()) << name;
  }
  EXPECT_EQ(ReadBig5TextFile((dir / "~c.tmp").string())->at(0), "  十二月小 初一日:30/12/1997 星期二");

  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // deletion, which goes by report name and must pass over it.
  std::ofstream(dir / "other.txt") << "kept";
  DeleteReportFiles(almanac, Prefix());
  EXPECT_EQ(Names(), std::set<std::string>{"other.txt"});
}

TEST_F(ReportDirectoryTest, YearWithoutLeapMonthWritesTwentyNineAndDeletePassesOverTheLeapName) {
  const YearAlmanac& almanac = CompiledYear(1999);
  ASSERT_EQ(almanac.leapMonth, 0);
  EXPECT_EQ(FilesTotal(almanac), 29);
  ReportFilesResult result = WriteReportFiles(almanac, {Prefix(), true});
  ASSERT_TRUE(result.ok()) << result.failure->Message();
  EXPECT_EQ(Names().size(), 29u);
  // A leap code built from leapMonth 0 would be 100, so this name would appear if the absence of a
  // leap month were not checked.
  EXPECT_FALSE(fs::exists(dir / "~l100.tmp"));
  // The month calendars carry the sexagenary days when asked to.
  EXPECT_EQ(Bytes(dir / "~m1.tmp"), Big5FileBytes(GregorianMonthReport(almanac, 1, true)));
  DeleteReportFiles(almanac, Prefix());
  EXPECT_TRUE(Names().empty());
  DeleteReportFiles(almanac, Prefix());  // nothing left to delete: passed over
}

TEST_F(ReportDirectoryTest, MissingDirectoryIsAFailureNamingTheFileAndNothingCounted) {
  const YearAlmanac& almanac = CompiledYear(1998);
  std::vector<int> percents;
  ReportFilesResult result = WriteReportFiles(almanac, {Prefix() + "missing/", false}, {RecordPercent, nullptr, &percents});
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.filesDone, 0);
  // Progress is reported after a file is finished, and here the very first one fails.
  EXPECT_TRUE(percents.empty());
  ASSERT_TRUE(result.failure);
  EXPECT_EQ(result.failure->file, Prefix() + "missing/~c.tmp");
  EXPECT_EQ(result.failure->reason, "路徑不存在");
  EXPECT_NE(result.failure->Message().find(Prefix() + "missing/~c.tmp"), std::string::npos);
}

TEST_F(ReportDirectoryTest, AStopBetweenFilesKeepsTheFilesWrittenSoFar) {
  // Both callbacks are plain function pointers and cannot capture, so they share this record
  // through the context pointer.
  struct Log {
    std::vector<int> percents;
    int polls = 0;
  } log;
  Progress progress;
  progress.context = &log;
  progress.report = [](void* context, int percent) { static_cast<Log*>(context)->percents.push_back(percent); };
  // Asked before each file, it says no twice and yes at the third, so two files are written. Their
  // percentages are 3.33 and 6.67, rounded to 3 and 7.
  progress.shouldStop = [](void* context) { return ++static_cast<Log*>(context)->polls > 2; };
  ReportFilesResult result = WriteReportFiles(CompiledYear(1998), {Prefix(), false}, progress);
  // A stop is not ok, yet it carries no failure; stopped is what tells the two apart.
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.stopped);
  EXPECT_FALSE(result.failure);
  EXPECT_EQ(result.filesDone, 2);
  EXPECT_EQ(log.percents, (std::vector<int>{3, 7}));
  EXPECT_EQ(Names(), (std::set<std::string>{"~c.tmp", "~w.tmp"}));
}

TEST_F(ReportDirectoryTest, DirectoryThatIsAFileIsAFailure) {
  std::ofstream(dir / "plain") << "x";
  // The path runs through a regular file, which gives a different reason from a directory that
  // does not exist.
  ReportFilesResult result = WriteReportFiles(CompiledYear(1998), {Prefix() + "plain/", false});
  EXPECT_FALSE(result.ok());
  ASSERT_TRUE(result.failure);
  EXPECT_EQ(result.failure->reason, "路徑中有一部分不是目錄");
}

TEST_F(ReportDirectoryTest, FailureMidwayKeepsTheFilesWrittenAndLeavesNoTemporaryFile) {
  // A directory where ~w.tmp should go: ~c.tmp is written, ~w.tmp cannot replace it.
  fs::create_directory(dir / "~w.tmp");
  std::vector<int> percents;
  ReportFilesResult result = WriteReportFiles(CompiledYear(1998), {Prefix(), false}, {RecordPercent, nullptr, &percents});
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.filesDone, 1);
  EXPECT_EQ(percents, std::vector<int>{3});
  ASSERT_TRUE(result.failure);
  EXPECT_EQ(result.failure->file, Prefix() + "~w.tmp");
  // The set has to match exactly, so a leftover under a third name would show. Here ~w.tmp is
  // still the directory made above, not a report.
  EXPECT_EQ(Names(), (std::set<std::string>{"~c.tmp", "~w.tmp"}));
  EXPECT_TRUE(fs::is_directory(dir / "~w.tmp"));
}

}  // namespace
}  // namespace tavoli
