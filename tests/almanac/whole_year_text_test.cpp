// The whole-year text in its file and printer forms, and its export.
#include "almanac/whole_year_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "almanac/holidays.h"
#include "almanac/term_phase_tables.h"
#include "text_test_years.h"

namespace tavoli {
namespace {

namespace fs = std::filesystem;
using testing::CompiledYear;

// Checks the layout of the whole-year text by line position, then its headings in other kinds of
// year, and last its export to a Big5 file. The sections have fixed places because the tables and
// each month are cut or filled to 25 lines; only the month list and the holidays vary in length.
// The expected tables and holidays come from the reports themselves, so these tests cover how the
// parts are joined.
TEST(WholeYearText, HeadingsAndSectionsOf1998InBothVariants) {
  const YearAlmanac& almanac = CompiledYear(1998);
  TextLines file = WholeYearText(almanac, WholeYearVariant::File, false);
  TextLines printer = WholeYearText(almanac, WholeYearVariant::Printer, false);
  EXPECT_EQ(file[0], "公元 1998 年（平年）共有 365 天.");
  EXPECT_EQ(file[1], "農曆 戊寅 年 (閏  五月)共有 384 天.");
  EXPECT_EQ(printer[0], "公元 1998 年 (平年) 共有 365 天.");
  EXPECT_EQ(printer[1], "農曆 戊寅 年 (閏  五月) 共有 384 天.");
  // Must hold before std::equal, which reads as many lines from printer as file has. Only the two
  // headings differ, in their brackets and spacing.
  ASSERT_EQ(file.size(), printer.size());
  EXPECT_TRUE(std::equal(file.begin() + 2, file.end(), printer.begin() + 2));

  // Headings, empty line, 16 months, empty, 25 phase lines, empty, 25 term lines, empty,
  // 12 x 25 calendar lines, then the holidays through 小除夕.
  const TextLines holidays = HolidayReport(almanac);
  // For 1998 the holidays start at index 372: 72 lines come before the calendars, which take 300.
  ASSERT_EQ(file.size(), 2u + 1 + 16 + 1 + 25 + 1 + 25 + 1 + 12 * 25 + holidays.size());
  EXPECT_EQ(file[2], "");
  EXPECT_EQ(file[3], "  十二月小 初一日:30/12/1997 星期二");
  EXPECT_EQ(file[19], "");
  EXPECT_EQ(TextLines(file.begin() + 20, file.begin() + 45), FirstLines(PhaseTableReport(almanac), 25));
  EXPECT_EQ(file[45], "");
  EXPECT_EQ(TextLines(file.begin() + 46, file.begin() + 71), FirstLines(TermTableReport(almanac), 25));
  // The term table starts at 46, so its 21 lines end at 66 and this is the first filler line.
  EXPECT_EQ(file[67], "");  // the term table has 21 lines
  EXPECT_EQ(file[71], "");
  EXPECT_EQ(file[72 + 1], std::string(30, ' ') + "公元 1998 年   一月");
  EXPECT_EQ(file[72 + 11 * 25 + 1], std::string(30, ' ') + "公元 1998 年 十二月");
  EXPECT_EQ(file.back(), "小除夕               : 31/12/1998 星期四");
}

TEST(WholeYearText, YearWithoutLeapMonthAndYearBeforeTheHolidays) {
  TextLines y1999 = WholeYearText(CompiledYear(1999), WholeYearVariant::File, false);
  EXPECT_EQ(y1999[1], "農曆 己卯 年（平年）共有 354 天.");
  EXPECT_EQ(WholeYearText(CompiledYear(1999), WholeYearVariant::Printer, false)[1], "農曆 己卯 年 (平年) 共有 354 天.");

  const YearAlmanac& early = CompiledYear(1842);
  TextLines text = WholeYearText(early, WholeYearVariant::File, false);
  // Lunations are numbered from 0, hence the + 1. No holidays are added for 1842, so the text ends
  // with December's block.
  EXPECT_EQ(text.size(), 2u + 1 + (early.lastLunation + 1) + 1 + 25 + 1 + 25 + 1 + 12 * 25);
  EXPECT_EQ(text[0], "公元 1842 年（平年）共有 365 天.");
  TextLines leapYearBC = WholeYearText(CompiledYear(-103), WholeYearVariant::Printer, false);
  // The number is padded to four places after one blank, so 104 stands behind two. Year -103 is
  // not divisible by four and has 365 days, while year 0 has 366.
  EXPECT_EQ(leapYearBC[0], "公元前  104 年 (平年) 共有 365 天.");
  EXPECT_EQ(WholeYearText(CompiledYear(0), WholeYearVariant::File, false)[0], "公元前    1 年（閏年）共有 366 天.");
}

TEST(WholeYearText, ExportIsWrittenAndAFailureNamesTheFile) {
  std::string pattern = (fs::temp_directory_path() / "tavoli-whole-year-XXXXXX").string();
  // mkdtemp writes the unique name over the X's in place, so the path is copied into dir only
  // afterwards.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const YearAlmanac& almanac = CompiledYear(1998);
  const std::string path = (dir / "1998.txt").string();
  const FileOutcome<> written = WriteWholeYearFile(path, almanac, false);
  ASSERT_TRUE(written) << written.failure().Message();
  EXPECT_EQ(testing::FileBytes(path), testing::Big5FileBytes(WholeYearText(almanac, WholeYearVariant::File, false)));
  const FileOutcome<TextLines> back = ReadBig5TextFile(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, WholeYearText(almanac, WholeYearVariant::File, false));

  // The parent directory is never created, so the write fails whatever the user's permissions.
  const std::string unwritable = (dir / "no-such-dir" / "1998.txt").string();
  const FileOutcome<> failed = WriteWholeYearFile(unwritable, almanac, false);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.failure().file, unwritable);
  EXPECT_EQ(failed.failure().Message(), "無法寫入檔案 " + unwritable + ": 路徑不存在");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tavoli
