// The whole-year output in its three time systems, read back from the Big5 file it writes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "almanac/big5.h"
#include "almanac/month_reports.h"
#include "console/terminal/memory_console.h"
#include "console/screens/whole_year_output.h"
#include "screen_test_years.h"
#include "tests/support/unprivileged_user.h"

namespace tavoli {
namespace {

using screen_testing::CompiledYear;
using screen_testing::CrLfLines;
using screen_testing::FileBytes;
using screen_testing::RealOutputConsole;
using screen_testing::ScratchDirectory;
using screen_testing::WriteFile;

// Runs the menu screen with the time-system key and the sexagenary answer, writing to a file, and
// returns the file's lines decoded from Big5.
std::vector<std::string> WrittenLines(int year, char system, char sexagenary = 'n') {
  // The answers are queued in the order the screen asks for them: time system, sexagenary days,
  // file name. A script that is not exhausted afterwards means the screen asked for nothing more.
  ScratchDirectory dir;
  RealOutputConsole console;
  console.Type(std::string(1, system));
  console.Type(std::string(1, sexagenary));
  console.TypeLine(dir / "year.txt");
  ShowWholeYearOutput(console, CompiledYear(year));
  EXPECT_FALSE(console.ScriptExhausted());
  const std::string bytes = FileBytes(dir / "year.txt");
  const Big5Conversion text = DecodeBig5(bytes);
  EXPECT_TRUE(text);
  // Every line ends in CR LF.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
  // The size test comes first because size() - 2 would wrap around for a shorter file, and substr
  // would then throw.
  EXPECT_TRUE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n");
  return text ? CrLfLines(*text) : TextLines{};
}

// The twelve month calendars that close every output.
std::vector<std::string> MonthCalendarLines(const YearAlmanac& almanac, bool sexagenary) {
  std::vector<std::string> lines;
  for (int month = 1; month <= 12; ++month) {
    TextLines report = GregorianMonthReport(almanac, month, sexagenary);
    // The written calendars lack the third line of the report and have an empty line after each
    // month, so the expected text is shaped the same way here.
    report.erase(report.begin() + 2);
    report.push_back("");
    lines.insert(lines.end(), report.begin(), report.end());
  }
  return lines;
}

// Needs from + count to be no more than lines.size(), since nothing checks the iterators.
std::vector<std::string> Slice(const std::vector<std::string>& lines, std::size_t from, std::size_t count) {
  return {lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(from + count)};
}

TEST(ScientificReal, TwentyThreeCharactersWithAFourDigitExponent) {
  // A blank or minus, one digit, the point, 14 decimals, E, the exponent's sign and 4 digits make
  // 1 + 1 + 1 + 14 + 1 + 1 + 4 = 23 columns. The value just below a million must carry when
  // rounded, which raises its exponent from 5 to 6.
  const std::pair<long double, const char*> cases[] = {
      {2450814.5L, " 2.45081450000000E+0006"},
      {-1.5L, "-1.50000000000000E+0000"},
      {0.000123L, " 1.23000000000000E-0004"},
      {999999.9999999999999L, " 1.00000000000000E+0006"},
      {0.0L, " 0.00000000000000E+0000"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(ScientificReal(value), text);
    EXPECT_EQ(ScientificReal(value).size(), 23u);
  }
}

TEST(WholeYearJ, Year1998ParsesBackIntoTheCompiledRecord) {
  const YearAlmanac& almanac = CompiledYear(1998);
  ASSERT_EQ(almanac.lastLunation, 15);
  const std::vector<std::string> lines = WrittenLines(1998, 'J');
  // Ahead of the calendars come 3 heading lines, 16 months, an empty line, 2 * 16 phase lines, an
  // empty line and 28 terms: 3 + 16 + 1 + 32 + 1 + 28 = 81. Stopping here keeps the indexing below
  // inside the list.
  ASSERT_GE(lines.size(), 81u);
  EXPECT_EQ(lines[0], "1998  365");
  EXPECT_EQ(lines[1], " 4   2  5  384");
  EXPECT_EQ(lines[2], "");
  const std::regex real(R"([ -]\d\.\d{14}E[+-]\d{4})");
  // The form is checked apart from the value because strtold accepts other spellings and stops
  // quietly at a stray character.
  auto parse = [&](const std::string& field) {
    EXPECT_TRUE(std::regex_match(field, real)) << field;
    return std::strtold(field.c_str(), nullptr);
  };
  // Fifteen significant digits of a Julian Day of about 2.45e6.
  auto expectWritten = [](long double written, long double value) {
    // Rounding to 14 decimals moves a value near 2.45e6 by at most 5e-9 day. The tolerance there
    // is 5e-15 * 2.45e6, about 1.2e-8 day or one millisecond.
    EXPECT_NEAR(static_cast<double>(written), static_cast<double>(value), 5e-15 * std::fabs(static_cast<double>(value)));
  };
  // This index runs on through all the sections, so a section with a line too many or too few
  // upsets every check after it.
  std::size_t at = 3;
  for (int i = 0; i <= almanac.lastLunation; ++i, ++at) {
    const std::string& line = lines[at];
    // The widths put the real at column 5 and the month length at column 30, counted from 0.
    // Asserting the total first keeps the substr calls within the line.
    ASSERT_EQ(line.size(), 3u + 2 + 23 + 2 + 2) << line;
    EXPECT_EQ(std::stoi(line.substr(0, 3)), almanac.monthCode[i]);
    EXPECT_EQ(parse(line.substr(5, 23)), almanac.newMoonDay[i]);  // day values are exact
    EXPECT_EQ(line.substr(28, 2), "  ");
    EXPECT_EQ(std::stoi(line.substr(30)), almanac.monthLength[i]);
  }
  EXPECT_EQ(lines[at++], "");
  // A month takes two lines of 3 + 2 + 23 + 2 + 23 = 53 columns, phases 0 and 1 on the first, 2
  // and 3 on the second, which has blanks in place of the month code.
  for (int i = 0; i <= almanac.lastLunation; ++i) {
    const std::string& first = lines[at++];
    const std::string& second = lines[at++];
    EXPECT_EQ(std::stoi(first.substr(0, 3)), almanac.monthCode[i]);
    expectWritten(parse(first.substr(5, 23)), almanac.phaseTD[0][i]);
    expectWritten(parse(first.substr(30, 23)), almanac.phaseTD[1][i]);
    EXPECT_EQ(second.substr(0, 5), "     ");
    expectWritten(parse(second.substr(5, 23)), almanac.phaseTD[2][i]);
    expectWritten(parse(second.substr(30, 23)), almanac.phaseTD[3][i]);
    EXPECT_EQ(first.size(), 53u);
    EXPECT_EQ(second.size(), 53u);
  }
  EXPECT_EQ(lines[at++], "");
  for (int t = 1; t <= 28; ++t) {
    const std::string& line = lines[at++];
    EXPECT_EQ(std::stoi(line.substr(0, 2)), t);
    expectWritten(parse(line.substr(4, 23)), almanac.termTD[t]);
  }
  // Comparing everything that is left also catches surplus lines after December.
  EXPECT_EQ(Slice(lines, at, lines.size() - at), MonthCalendarLines(almanac, false));
}

TEST(WholeYearH, Year1998HeadMonthListPhasesAndTerms) {
  const YearAlmanac& almanac = CompiledYear(1998);
  const std::vector<std::string> lines = WrittenLines(1998, 'h', 'Y');
  EXPECT_EQ(lines[0], "公元  1998 年 (平年) 共有 365 天.");
  EXPECT_EQ(lines[1], "農曆 戊寅 年 (閏  五月) 共有 384 天.");
  EXPECT_EQ(lines[2], "");
  // Records run from 0 to lastLunation inclusive, hence the one added. Record 0 began before 1
  // January, so the list opens in the old lunar year 丁丑.
  const std::size_t months = static_cast<std::size_t>(almanac.lastLunation) + 1;
  EXPECT_EQ(lines[3], "丁丑年  十二月小  30/12/1997");
  EXPECT_EQ(lines[4], "戊寅年    正月大  28/ 1/1998");
  EXPECT_NE(std::find(lines.begin() + 3, lines.begin() + 3 + static_cast<long>(months), "戊寅年閏  五月小  24/ 6/1998"),
            lines.begin() + 3 + static_cast<long>(months));
  EXPECT_EQ(lines[3 + months], "");
  const std::size_t phases = 4 + months;
  EXPECT_EQ(lines[phases], "丁丑年  十二月 初一日  朔: 30/12/1997   0:56 HKT");
  for (std::size_t i = 0; i < months; ++i) {
    EXPECT_NE(lines[phases + 4 * i].find("日  朔: "), std::string::npos);
    // The 朔 line alone names the lunar year and month. The other three leave those 15 columns
    // blank (6 for the year, 8 for the month, 1 between) and start with the day.
    EXPECT_EQ(lines[phases + 4 * i + 1].substr(0, 15), std::string(15, ' '));
    EXPECT_NE(lines[phases + 4 * i + 1].find("日上弦: "), std::string::npos);
    EXPECT_NE(lines[phases + 4 * i + 2].find("日  望: "), std::string::npos);
    EXPECT_NE(lines[phases + 4 * i + 3].find("日下弦: "), std::string::npos);
  }
  // This is the empty line before the terms, so term t stands at terms + t and the calendars start
  // at terms + 29.
  const std::size_t terms = phases + 4 * months;
  EXPECT_EQ(lines[terms], "");
  // The lunar days follow from the month list: counted from 30 December, 5 January is day 7 and 20
  // January day 22; counted from 28 January, 4 February is day 8.
  EXPECT_EQ(lines[terms + 1], "小寒   5/ 1/1998  21:18 HKT  丁丑年  十二月初七日");
  EXPECT_EQ(lines[terms + 2], "大寒  20/ 1/1998  14:46 HKT  丁丑年  十二月廿二日");
  EXPECT_EQ(lines[terms + 3], "立春   4/ 2/1998   8:56 HKT  戊寅年    正月初八日");
  // Term names repeat after 24, so term 28 has the name of term 4. Its two characters take 6 bytes
  // in UTF-8.
  EXPECT_EQ(lines[terms + 28].substr(0, 6), "雨水");
  // The month calendars with the sexagenary days asked for.
  EXPECT_EQ(Slice(lines, terms + 29, lines.size() - terms - 29), MonthCalendarLines(almanac, true));
}

TEST(WholeYearH, ATermBeforeTheRecordsFirstNewMoonHasOnlyItsLunarYear) {
  // Julian 1332: 小寒 on 29 December 1331, the day before the record's first lunar month begins.
  const YearAlmanac& almanac = CompiledYear(1332);
  const std::vector<std::string> lines = WrittenLines(1332, 'H');
  // The layout of the test above in one step: 3 + months + 1 + 4 * months.
  const std::size_t terms = 4 + 5 * (static_cast<std::size_t>(almanac.lastLunation) + 1);
  EXPECT_EQ(lines[terms], "");
  EXPECT_EQ(lines[terms + 1], "小寒  29/12/1331   4:17 HKT  辛未年");
  EXPECT_EQ(lines[terms + 2], "大寒  12/ 1/1332  22: 4 HKT  辛未年  十二月十四日");
}

TEST(WholeYearHAndD, Year2022NamesThe閏二月Of2023WithTheNextLunarYear) {
  const YearAlmanac& almanac = CompiledYear(2022);
  ASSERT_EQ(almanac.lastLunation, 16);
  for (char system : {'H', 'D'}) {
    const std::vector<std::string> lines = WrittenLines(2022, system);
    EXPECT_EQ(lines[1], "農曆 壬寅 年 (平年) 共有 355 天.") << system;
    EXPECT_EQ(lines[3 + 16], "癸卯年閏  二月小  22/ 3/2023") << system;
    EXPECT_EQ(lines[3 + 14], "癸卯年    正月小  22/ 1/2023") << system;
    EXPECT_EQ(lines[3 + 13], "壬寅年  十二月大  23/12/2022") << system;
    EXPECT_EQ(lines[3 + 0], "辛丑年  十一月大   4/12/2021") << system;
    // The D output puts no lunar date beside a phase, so the leap month's name can be looked for
    // there in the H output only.
    if (system == 'H') {
      EXPECT_EQ(lines[21 + 4 * 16].rfind("癸卯年閏  二月 初一日  朔: 22/ 3/2023", 0), 0u) << lines[21 + 4 * 16];
    }
  }
}

TEST(WholeYearD, PhasesAndTermsWithWholeSeconds) {
  const YearAlmanac& almanac = CompiledYear(1998);
  const std::vector<std::string> lines = WrittenLines(1998, 'd');
  const std::size_t months = static_cast<std::size_t>(almanac.lastLunation) + 1;
  const std::size_t phases = 4 + months;
  const std::regex phase(R"((  朔|上弦|  望|下弦): [ \d]\d/[ \d]\d/[ \d]{3}\d  [ \d]\d:[ \d]\d:[ \d]\d TDT/ET)");
  for (std::size_t i = 0; i < months; ++i) {
    for (std::size_t p = 0; p < 4; ++p) EXPECT_TRUE(std::regex_match(lines[phases + 5 * i + p], phase)) << lines[phases + 5 * i + p];
    EXPECT_EQ(lines[phases + 5 * i + 4], "");
  }
  // Each month has five lines here, the fifth empty, and one more empty line precedes the terms,
  // so two stand in a row.
  const std::size_t terms = phases + 5 * months;
  EXPECT_EQ(lines[terms], "");
  // 小寒 at 21:18 HKT is 13:19 TD (8 hours less, about a minute of TD - UT more).
  EXPECT_EQ(lines[terms + 1].rfind("小寒   5/ 1/1998  13:19:", 0), 0u) << lines[terms + 1];
  EXPECT_TRUE(screen_testing::EndsWith(lines[terms + 1], " TDT/ET"));
  EXPECT_EQ(Slice(lines, terms + 29, lines.size() - terms - 29), MonthCalendarLines(almanac, false));
}

TEST(WholeYearScreen, QuestionsKeysAndEscape) {
  MemoryConsole console;
  console.Type("xq");  // ignored
  console.Type("J");
  console.PressKey(keycode::Enter);  // no sexagenary days
  console.TypeLine("year.txt");
  ShowWholeYearOutput(console, CompiledYear(1998));
  const auto& reads = console.ScreensAtReads();
  // One read each for x, q, J, Enter and the file name. Hence reads[3] is the screen waiting at
  // the second question and reads[4] the one waiting for the name.
  ASSERT_EQ(reads.size(), 5u);
  EXPECT_EQ(reads[0].RowText(1), "請選擇時間系統: (H)   香港時間, 使用普通格式 (UT + 8)");
  EXPECT_EQ(reads[0].RowText(2), "                (J)   力學時/曆書時, 使用儒略日格式 (TD/ET)");
  EXPECT_EQ(reads[0].RowText(3), "                (D)   力學時/曆書時, 使用普通格式 (TD/ET)");
  EXPECT_EQ(reads[0].RowText(4), "你的選擇是 (按 'ESC' 離開) :");
  EXPECT_EQ(reads[3].RowText(4), "你的選擇是 (按 'ESC' 離開) : J");
  EXPECT_EQ(reads[3].RowText(5), "是否於月曆中列出干支(y/N, 'ESC' 離開) ?");
  EXPECT_EQ(reads[4].RowText(6), "請輸入檔案名字(連路徑):");
  ASSERT_EQ(console.Outputs().size(), 1u);
  EXPECT_EQ(console.Outputs()[0].name, "year.txt");
  EXPECT_TRUE(console.Outputs()[0].closed);
  EXPECT_EQ(console.Outputs()[0].text.rfind("1998  365\r\n", 0), 0u);
  // 甲子 returns every 60 days, so a year of calendars with sexagenary days would contain it.
  EXPECT_EQ(console.Outputs()[0].text.find("甲子"), std::string::npos);

  // Escape is pressed at the first question, then at the second. The z still queued afterwards
  // shows that the screen left without reading another key.
  for (const std::string& keys : {std::string("\x1b"), std::string("H\x1b")}) {
    MemoryConsole leaving;
    leaving.Type(keys);
    leaving.Type("z");
    ShowWholeYearOutput(leaving, CompiledYear(1998));
    EXPECT_TRUE(leaving.Outputs().empty());
    EXPECT_EQ(leaving.KeysLeft(), 1);
  }
}

TEST(WholeYearScreen, AnEmptyNameShowsTheTextOnTheScreenUntilAKey) {
  MemoryConsole console;
  console.Type("H");
  console.Type("n");
  console.TypeLine("");
  console.Type(" ");
  ShowWholeYearOutput(console, CompiledYear(1998));
  EXPECT_EQ(console.KeysLeft(), 0);
  EXPECT_FALSE(console.ScriptExhausted());
  EXPECT_TRUE(console.Outputs().empty());
  const ScreenImage& shown = console.ScreensAtReads().back();
  EXPECT_EQ(shown.RowText(25), "請按一鍵離開");
  // FindRow gives 0 when no row matches. December is the last calendar, so its heading shows that
  // the text ran on to its final month.
  EXPECT_NE(shown.FindRow("公元 1998 年 十二月"), 0);
}

TEST(WholeYearScreen, AFileThatCannotBeWrittenEndsInTheMessage) {
  RealOutputConsole console;
  console.Type("J");
  console.Type("n");
  console.TypeLine("/nonexistent-tavoli-dir/year.txt");
  console.Type(" ");
  ShowWholeYearOutput(console, CompiledYear(1998));
  EXPECT_EQ(console.KeysLeft(), 0);
  EXPECT_FALSE(console.ScriptExhausted());
  const ScreenImage& shown = console.ScreensAtReads().back();
  EXPECT_EQ(shown.RowText(24), "無法寫入檔案 /nonexistent-tavoli-dir/year.txt: 路徑不存在");
  EXPECT_EQ(shown.RowText(25), "請按一鍵繼續");
}

TEST(WholeYearScreen, ALinkAnotherUserPlantedInASharedDirectoryIsRefused) {
  if (!testing::SwitchesUser()) GTEST_SKIP() << "needs a second user: run as root";
  // The directory is made world-writable with the sticky bit, as /tmp usually is, so that the
  // other user can create a link in it.
  ScratchDirectory dir;
  ::chmod(dir.Path().c_str(), 01777);
  const std::string victim = dir / "victim.txt";
  WriteFile(victim, "old");
  // The call's result comes back as text, and "0" means that symlink succeeded.
  ASSERT_EQ(testing::RunUnprivileged([&] { return std::to_string(::symlink(victim.c_str(), (dir / "y").c_str())); }), "0");
  RealOutputConsole console;
  console.Type("H");
  console.Type("n");
  console.TypeLine(dir / "y");
  console.Type(" ");
  ShowWholeYearOutput(console, CompiledYear(1998));
  EXPECT_EQ(console.ScreensAtReads().back().RowText(24), "無法寫入檔案 " + (dir / "y") + ": 共用目錄中他人的符號連結，不予跟隨");
  // The message alone would not show that the link's target was left as it was.
  EXPECT_EQ(FileBytes(victim), "old");
}

}  // namespace
}  // namespace tavoli
