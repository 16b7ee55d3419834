// The report files, the whole-year text and its export, and files that cannot be written.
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
using testing::Big5Bytes;
using testing::CompiledYear;

// Checks the report files written for a compiled year, the whole-year text and its export by
// comparing file bytes and names with the reports built in memory. The fixture gives a test its
// own temporary directory, whose path with a closing slash is the prefix that the writer and the
// deleter put before the file names. A progress callback collects percentages in a vector. The
// failing cases block a path on purpose and then look at what was counted, named and left behind.
class ReportDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the random part over the six X at the end, so the pattern has to be a
    // changeable string.
    std::string pattern = (fs::temp_directory_path() / "tavoli-reports-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Prefix() const { return dir.string() + "/"; }

  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
  }

  static std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }

  fs::path dir;
};

// context comes back untyped from the progress argument and must point to a std::vector<int>, as
// nothing checks the cast.
void RecordPercent(void* context, int percent) { static_cast<std::vector<int>*>(context)->push_back(percent); }

// The bytes a file of these lines must hold: Big5, every line ended by CR LF.
std::string ExpectedBytes(const TextLines& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += Big5Bytes(line) + "\r\n";
  return bytes;
}

TEST_F(ReportDirectoryTest, Year1998WritesThirtyBig5FilesInOrderAndDeletesThem) {
  const YearAlmanac& a = CompiledYear(1998);
  // Three opening files, 12 solar months, 13 lunar months and two closing files make 30. The leap
  // month, code 105, stands right after month 5.
  const std::vector<std::string> order = {
      "~c.tmp",  "~w.tmp",  "~p.tmp",  "~m1.tmp", "~m2.tmp", "~m3.tmp",  "~m4.tmp",   "~m5.tmp",
      "~m6.tmp", "~m7.tmp", "~m8.tmp", "~m9.tmp", "~m10.tmp", "~m11.tmp", "~m12.tmp", "~l1.tmp",
      "~l2.tmp", "~l3.tmp", "~l4.tmp", "~l5.tmp", "~l105.tmp", "~l6.tmp", "~l7.tmp",  "~l8.tmp",
      "~l9.tmp", "~l10.tmp", "~l11.tmp", "~l12.tmp", "~h.tmp",  "~c2.tmp"};
  EXPECT_EQ(FilesTotal(a), 30);
  EXPECT_EQ(ReportFileNames(a), order);

  std::vector<int> percents;
  ReportFilesResult result = WriteReportFiles(a, {Prefix(), false}, {RecordPercent, nullptr, &percents});
  ASSERT_TRUE(result.ok()) << result.failure.Message();
  EXPECT_EQ(result.filesDone, 30);
  ASSERT_EQ(percents.size(), 30u);
  // One file of 30 is 3.33 percent, reported as 3.
  EXPECT_EQ(percents.front(), 3);
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_EQ(percents.back(), 100);
  EXPECT_EQ(Names(), std::set<std::string>(order.begin(), order.end()));

  EXPECT_EQ(Bytes(dir / "~c.tmp"), ExpectedBytes(MonthListReport(a)));
  EXPECT_EQ(Bytes(dir / "~w.tmp"), ExpectedBytes(TermTableReport(a)));
  EXPECT_EQ(Bytes(dir / "~l105.tmp"), ExpectedBytes(LunarMonthReport(a, 105, false)));
  EXPECT_EQ(Bytes(dir / "~h.tmp"), ExpectedBytes(HolidayReport(a)));
  for (const std::string& name : order) {
    const std::string bytes = Bytes(dir / name);
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_TRUE(bytes.ends_with("\r\n")) << name;
    // A byte 0x0A cannot be the second half of a Big5 character, which starts at 0x40, so a line
    // feed can be searched for byte by byte.
    for (size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1)) {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " has a bare LF at byte " << i;
    }
    TextFileContent back = ReadBig5TextFile((dir / name).string());
    ASSERT_TRUE(back.result.ok) << back.result.Message();
    EXPECT_FALSE(back.lines.empty()) << name;
  }
  EXPECT_EQ(ReadBig5TextFile((dir / "~c.tmp").string()).lines[0], "  十二月小 初一日:30/12/1997 星期二");

  // The temporary stream closes at the end of the statement. The file is there to show that
  // deleting goes by the names of the year and not by whatever the directory holds.
  std::ofstream(dir / "other.txt") << "kept";
  DeleteReportFiles(a, Prefix());
  EXPECT_EQ(Names(), std::set<std::string>{"other.txt"});
}

TEST_F(ReportDirectoryTest, YearWithoutLeapMonthWritesTwentyNineAndDeletePassesOverTheLeapName) {
  const YearAlmanac& a = CompiledYear(1999);
  ASSERT_EQ(a.LeapMonth, 0);
  EXPECT_EQ(FilesTotal(a), 29);
  ReportFilesResult result = WriteReportFiles(a, {Prefix(), true});
  ASSERT_TRUE(result.ok()) << result.failure.Message();
  EXPECT_EQ(Names().size(), 29u);
  // Without a leap month LeapMonth is 0, and 100 + 0 would give this name if the leap entry were
  // not left out.
  EXPECT_FALSE(fs::exists(dir / "~l100.tmp"));
  // The month calendars carry the sexagenary days when asked to.
  EXPECT_EQ(Bytes(dir / "~m1.tmp"), ExpectedBytes(GregorianMonthReport(a, 1, true)));
  DeleteReportFiles(a, Prefix());
  EXPECT_TRUE(Names().empty());
  DeleteReportFiles(a, Prefix());  // nothing left to delete: passed over
}

TEST_F(ReportDirectoryTest, MissingDirectoryIsAFailureNamingTheFileAndNothingCounted) {
  const YearAlmanac& a = CompiledYear(1998);
  std::vector<int> percents;
  ReportFilesResult result = WriteReportFiles(a, {Prefix() + "missing/", false}, {RecordPercent, nullptr, &percents});
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.filesDone, 0);
  // Progress is reported after a file is done, so a failure on the first one reports nothing.
  EXPECT_TRUE(percents.empty());
  EXPECT_FALSE(result.failure.ok);
  EXPECT_EQ(result.failure.file, Prefix() + "missing/~c.tmp");
  EXPECT_EQ(result.failure.reason, "路徑不存在");
  EXPECT_NE(result.failure.Message().find(Prefix() + "missing/~c.tmp"), std::string::npos);
}

TEST_F(ReportDirectoryTest, DirectoryThatIsAFileIsAFailure) {
  std::ofstream(dir / "plain") << "x";
  ReportFilesResult result = WriteReportFiles(CompiledYear(1998), {Prefix() + "plain/", false});
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.failure.reason, "路徑中有一部分不是目錄");
}

TEST_F(ReportDirectoryTest, FailureMidwayKeepsTheFilesWrittenAndLeavesNoTemporaryFile) {
  // A directory where ~w.tmp should go: ~c.tmp is written, ~w.tmp cannot replace it.
  fs::create_directory(dir / "~w.tmp");
  std::vector<int> percents;
  ReportFilesResult result = WriteReportFiles(CompiledYear(1998), {Prefix(), false}, {RecordPercent, nullptr, &percents});
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.filesDone, 1);
  EXPECT_EQ(percents, std::vector<int>{3});
  EXPECT_EQ(result.failure.file, Prefix() + "~w.tmp");
  // Neither a temporary file nor ~p.tmp, the next in order, is there: the writer stops at the
  // first failure and keeps what it finished.
  EXPECT_EQ(Names(), (std::set<std::string>{"~c.tmp", "~w.tmp"}));
  EXPECT_TRUE(fs::is_directory(dir / "~w.tmp"));
}

TEST(WholeYearText, HeadingsAndSectionsOf1998InBothVariants) {
  const YearAlmanac& a = CompiledYear(1998);
  TextLines file = WholeYearText(a, WholeYearVariant::File, false);
  TextLines printer = WholeYearText(a, WholeYearVariant::Printer, false);
  // The variants differ in the two headings, by their brackets and by the space before 共有. The
  // lines from index 2 on must be the same.
  EXPECT_EQ(file[0], "公元 1998 年（平年）共有 365 天.");
  EXPECT_EQ(file[1], "農曆 戊寅 年 (閏  五月)共有 384 天.");
  EXPECT_EQ(printer[0], "公元 1998 年 (平年) 共有 365 天.");
  EXPECT_EQ(printer[1], "農曆 戊寅 年 (閏  五月) 共有 384 天.");
  ASSERT_EQ(file.size(), printer.size());
  EXPECT_TRUE(std::equal(file.begin() + 2, file.end(), printer.begin() + 2));

  // Headings, empty line, 16 months, empty, 25 phase lines, empty, 25 term lines, empty,
  // 12 x 25 calendar lines, then the holidays through 小除夕.
  const TextLines holidays = HolidayReport(a);
  // The fixed part adds up to 372 lines, so the months fill indexes 3 to 18, the phases 20 to 44,
  // the terms 46 to 70, and the calendars start at 72.
  ASSERT_EQ(file.size(), 2u + 1 + 16 + 1 + 25 + 1 + 25 + 1 + 12 * 25 + holidays.size());
  EXPECT_EQ(file[2], "");
  EXPECT_EQ(file[3], "  十二月小 初一日:30/12/1997 星期二");
  EXPECT_EQ(file[19], "");
  EXPECT_EQ(TextLines(file.begin() + 20, file.begin() + 45), FirstLines(PhaseTableReport(a), 25));
  EXPECT_EQ(file[45], "");
  EXPECT_EQ(TextLines(file.begin() + 46, file.begin() + 71), FirstLines(TermTableReport(a), 25));
  // 46 + 21 = 67: a table shorter than 25 lines is filled up with empty ones so that what follows
  // keeps its place.
  EXPECT_EQ(file[67], "");  // the term table has 21 lines
  EXPECT_EQ(file[71], "");
  EXPECT_EQ(file[72 + 1], std::string(30, ' ') + "公元 1998 年   一月");
  // December is the twelfth block of 25 lines, 11 * 25 after the first, and its title is the
  // second line of the block.
  EXPECT_EQ(file[72 + 11 * 25 + 1], std::string(30, ' ') + "公元 1998 年 十二月");
  EXPECT_EQ(file.back(), "小除夕               : 31/12/1998 星期四");
}

TEST(WholeYearText, YearWithoutLeapMonthAndYearBeforeTheHolidays) {
  TextLines y1999 = WholeYearText(CompiledYear(1999), WholeYearVariant::File, false);
  EXPECT_EQ(y1999[1], "農曆 己卯 年（平年）共有 354 天.");
  EXPECT_EQ(WholeYearText(CompiledYear(1999), WholeYearVariant::Printer, false)[1], "農曆 己卯 年 (平年) 共有 354 天.");

  const YearAlmanac& early = CompiledYear(1842);
  TextLines text = WholeYearText(early, WholeYearVariant::File, false);
  // For 1842 the text ends with the calendars, without a holiday part. LastLunation is an index,
  // so the number of month lines is one more.
  EXPECT_EQ(text.size(), 2u + 1 + (early.LastLunation + 1) + 1 + 25 + 1 + 25 + 1 + 12 * 25);
  EXPECT_EQ(text[0], "公元 1842 年（平年）共有 365 天.");
  TextLines leapYearBC = WholeYearText(CompiledYear(-103), WholeYearVariant::Printer, false);
  EXPECT_EQ(leapYearBC[0], "公元前  104 年 (平年) 共有 365 天.");
  // Year 0 is printed as 1 BC, padded to four places, and is a leap year as a multiple of four.
  EXPECT_EQ(WholeYearText(CompiledYear(0), WholeYearVariant::File, false)[0], "公元前    1 年（閏年）共有 366 天.");
}

TEST_F(ReportDirectoryTest, WholeYearExportIsWrittenAndAFailureNamesTheFile) {
  const YearAlmanac& a = CompiledYear(1998);
  const std::string path = (dir / "1998.txt").string();
  FileResult written = WriteWholeYearFile(path, a, false);
  ASSERT_TRUE(written.ok) << written.Message();
  EXPECT_EQ(Bytes(path), ExpectedBytes(WholeYearText(a, WholeYearVariant::File, false)));
  TextFileContent back = ReadBig5TextFile(path);
  ASSERT_TRUE(back.result.ok);
  // The CR LF after the last line must not come back as an extra empty line.
  EXPECT_EQ(back.lines, WholeYearText(a, WholeYearVariant::File, false));

  const std::string unwritable = (dir / "no-such-dir" / "1998.txt").string();
  FileResult failed = WriteWholeYearFile(unwritable, a, false);
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.file, unwritable);
  EXPECT_EQ(failed.Message(), "無法寫入檔案 " + unwritable + ": 路徑不存在");
}

}  // namespace
}  // namespace tavoli
