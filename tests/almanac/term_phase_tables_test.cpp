// The solar-term and moon-phase tables.
#include <gtest/gtest.h>

#include <fstream>

#include "almanac/term_phase_tables.h"
#include "text_test_years.h"

namespace tavoli {
namespace {

using testing::Big5Bytes;
using testing::Big5Width;
using testing::CompiledYear;

TEST(TermTableReport, FirstRowOf1998) {
  TextLines t = TermTableReport(CompiledYear(1998));
  ASSERT_EQ(t.size(), 21u);
  EXPECT_EQ(Big5Bytes(t[6]), Big5Bytes("|小寒: 5/ 1 21:18 一 丁丑年  十二月初七|大寒:20/ 1 14:46 二 丁丑年  十二月廿二|"));
}

TEST(TermTableReport, TermBeforeTheFirstNewMoonOfTheRecordHasNoLunarDate) {
  // Julian 1332: 小寒 on 29 December 1331, the day before the new moon that opens the record's
  // first month. Its lunar year is the one before; month and day are left blank.
  TextLines t = TermTableReport(CompiledYear(1332));
  ASSERT_EQ(t.size(), 21u);
  EXPECT_TRUE(t[6].starts_with("|小寒:29/12 ")) << t[6];
  EXPECT_NE(t[6].find(" 辛未年" + std::string(12, ' ') + "|大寒:12/ 1 "), std::string::npos) << t[6];
  EXPECT_EQ(Big5Width(t[6]), 79);
}

TEST(TermTableReport, FrameOf1998) {
  TextLines t = TermTableReport(CompiledYear(1998));
  ASSERT_EQ(t.size(), 21u);
  const std::string separator = "+" + std::string(38, '-') + "+" + std::string(38, '-') + "+";
  EXPECT_EQ(t[0], "");
  EXPECT_EQ(t[1], std::string(29, ' ') + "公元 1998 年 (戊寅年)");
  EXPECT_EQ(t[2], "");
  EXPECT_EQ(t[3], separator);
  EXPECT_EQ(t[4], "|" + std::string(17, ' ') + "節氣" + std::string(17, ' ') + "|" + std::string(17, ' ') + "中氣" +
                      std::string(17, ' ') + "|");
  EXPECT_EQ(t[5], separator);
  EXPECT_EQ(t[20], separator);
}

// The help text on the Chinese calendar shows the 1998 term table with box characters and tabs.
// Read with "│" (two bytes) as "|" and each tab as blanks to the next multiple of 8 bytes, its
// rows are the table's. Its weekday of a term before noon is the day before the term's own civil
// day (it gives 二 for 立春 on Wednesday 4 February 1998); the table names the civil day.
std::string HelpRowAsTableRow(const std::string& helpRow) {
  std::string row;
  int column = 0;  // in Big5 bytes of the help text
  for (size_t i = 0; i < helpRow.size();) {
    const unsigned char c = static_cast<unsigned char>(helpRow[i]);
    const size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    const std::string character = helpRow.substr(i, length);
    i += length;
    if (character == "\t") {
      do {
        row += ' ';
        ++column;
      } while (column % 8 != 0);
    } else if (character == "│") {
      row += '|';
      column += 2;
    } else {
      row += character;
      column += length == 1 ? 1 : 2;
    }
  }
  return row;
}

std::string WithMorningWeekdaysMended(const std::string& row) {
  static const std::string weekdays[] = {"日", "一", "二", "三", "四", "五", "六"};
  std::string mended;
  size_t start = 0;
  while (start < row.size()) {
    size_t bar = row.find('|', start);
    std::string cell = row.substr(start, bar - start);
    // Cell: name(6 UTF-8 bytes) ":" dd/mm " " hh:mm " " weekday ...
    if (cell.size() > 20) {
      const int hour = std::stoi(cell.substr(13, 2));
      if (hour < 12) {
        const std::string weekday = cell.substr(19, 3);
        for (int w = 0; w < 7; ++w) {
          if (weekdays[w] == weekday) {
            cell.replace(19, 3, weekdays[(w + 1) % 7]);
            break;
          }
        }
      }
    }
    mended += cell;
    if (bar == std::string::npos) break;
    mended += '|';
    start = bar + 1;
  }
  return mended;
}

TEST(TermTableReport, The1998TableOfTheHelpText) {
  std::ifstream file(std::string(TAVOLI_TEST_DATA) + "/term_table_1998_help_rows.txt");
  ASSERT_TRUE(file) << "missing term_table_1998_help_rows.txt";
  TextLines t = TermTableReport(CompiledYear(1998));
  ASSERT_EQ(t.size(), 21u);
  std::string helpRow;
  int k = 0;
  while (std::getline(file, helpRow)) {
    ASSERT_LT(k, 14);
    const std::string expected = WithMorningWeekdaysMended(HelpRowAsTableRow(helpRow));
    EXPECT_EQ(Big5Bytes(t[6 + k]), Big5Bytes(expected)) << "row " << k + 1 << "\n" << t[6 + k] << "\n" << expected;
    ++k;
  }
  EXPECT_EQ(k, 14);
  // 立春 of 1998 at 08:56 on Wednesday 4 February.
  EXPECT_TRUE(t[7].starts_with("|立春: 4/ 2  8:56 三 戊寅年")) << t[7];
}

TEST(PhaseTableReport, CellOfTheNewMoonOf30December1997) {
  const YearAlmanac& almanac = CompiledYear(1998);
  TextLines p = PhaseTableReport(almanac);
  ASSERT_EQ(p.size(), static_cast<size_t>(almanac.lastLunation + 8));
  EXPECT_EQ(p[1], std::string(30, ' ') + "公元 1998 年 (戊寅年)");
  EXPECT_EQ(p[3], "+--------+-------------------+-------------------+-------------------+-------------------+");
  EXPECT_EQ(p[4], "|農曆月份|        朔         |       上弦        |        望         |       下弦        |");
  EXPECT_TRUE(p[6].starts_with("|  十二月|30/12/97  0:56 初一|")) << p[6];
  // The leap month's row.
  EXPECT_TRUE(p[6 + 6].starts_with("|閏  五月|24/ 6/98 11:50 初一|")) << p[12];
}

// The pieces a screen colours: the kinds, the dates outside SelectedYear, the lunar years around it
// and the leap month.
TEST(TablePieces, CarryTheirKindsYearsAndLeapMonth) {
  const YearAlmanac& almanac = CompiledYear(1998);
  const TableGrid phases = PhaseTable(almanac, PhaseTableForm::Screen);
  ASSERT_EQ(phases.size(), static_cast<size_t>(almanac.lastLunation + 5));
  EXPECT_EQ(phases[1].Text(), "|農曆月份|       朔       |      上弦      |       望       |      下弦      |");
  EXPECT_EQ(phases[1].pieces[1].kind, TablePieceKind::MonthHeading);
  EXPECT_EQ(phases[1].pieces[3].kind, TablePieceKind::PhaseHeading);
  EXPECT_EQ(phases[1].pieces[3].text, "       朔       ");
  const TableLine& december = phases[3];
  EXPECT_TRUE(december.Text().starts_with("|  十二月|30/12  0:56 初一|")) << december.Text();
  ASSERT_GE(december.pieces.size(), 6u);
  EXPECT_EQ(december.pieces[1].kind, TablePieceKind::MonthName);
  EXPECT_EQ(december.pieces[1].place, LunarYearPlace::Previous);
  EXPECT_EQ(december.pieces[3].kind, TablePieceKind::DateTime);
  EXPECT_EQ(december.pieces[3].text, "30/12  0:56 ");
  EXPECT_FALSE(december.pieces[3].inSelectedYear);
  EXPECT_EQ(december.pieces[4].kind, TablePieceKind::LunarDate);
  EXPECT_EQ(december.pieces[4].text, "初一");
  EXPECT_EQ(december.pieces[4].place, LunarYearPlace::Previous);
  const TableLine& leap = phases[3 + 6];
  EXPECT_TRUE(leap.Text().starts_with("|閏  五月|24/ 6 11:50 初一|")) << leap.Text();
  EXPECT_TRUE(leap.pieces[1].leapMonth);
  EXPECT_TRUE(leap.pieces[3].inSelectedYear);
  EXPECT_TRUE(leap.pieces[4].leapMonth);

  const TableGrid terms = TermTable(almanac);
  ASSERT_EQ(terms.size(), 18u);
  // 小暑 on 7 July 1998 falls in the leap fifth month; 大暑 in the sixth.
  const TableLine& july = terms[3 + 6];
  ASSERT_EQ(july.pieces.size(), 11u);
  EXPECT_EQ(july.pieces[1].kind, TablePieceKind::SectionalTerm);
  EXPECT_EQ(july.pieces[1].text, "小暑");
  EXPECT_EQ(july.pieces[3].text, " 7/ 7 15:30 二 ");
  EXPECT_EQ(july.pieces[4].text, "戊寅年閏  五月十四");
  EXPECT_TRUE(july.pieces[4].leapMonth);
  EXPECT_EQ(july.pieces[6].kind, TablePieceKind::PrincipalTerm);
  EXPECT_FALSE(july.pieces[9].leapMonth);
  // 雨水 of 1999 lies in the next lunar year.
  EXPECT_EQ(terms[3 + 13].pieces[9].text, "己卯年    正月初四");
  EXPECT_EQ(terms[3 + 13].pieces[9].place, LunarYearPlace::Next);
  EXPECT_FALSE(terms[3 + 13].pieces[8].inSelectedYear);
}

TEST(PhaseTableReport, TwoDigitYearKeepsItsSignBeforeTheEra) {
  // -103: the first row is the month that began in December -104, 正月 is in -103.
  TextLines p = PhaseTableReport(CompiledYear(-103));
  EXPECT_NE(p[6].find("/12/-4 "), std::string::npos) << p[6];
  EXPECT_NE(p[8].find("/-3 "), std::string::npos) << p[8];
  EXPECT_EQ(p[1], std::string(30, ' ') + "公元前 104 年 (丁丑年)");
  TextLines zero = PhaseTableReport(CompiledYear(0));
  EXPECT_EQ(zero[1], std::string(30, ' ') + "公元前 1 年 (庚申年)");
  EXPECT_NE(zero[8].find("/ 0 "), std::string::npos) << zero[8];
}

TEST(TableWidths, TermRowsAre79AndPhaseRows90BytesInASampleOfYears) {
  for (int year : {-103, -1, 0, 1332, 1582, 1843, 1998, 2033, 4000}) {
    const YearAlmanac& almanac = CompiledYear(year);
    TextLines t = TermTableReport(almanac);
    ASSERT_EQ(t.size(), 21u);
    for (size_t i = 3; i < t.size(); ++i) EXPECT_EQ(Big5Width(t[i]), 79) << year << " term line " << i << ": " << t[i];
    TextLines p = PhaseTableReport(almanac);
    ASSERT_EQ(p.size(), static_cast<size_t>(almanac.lastLunation + 8));
    for (size_t i = 3; i < p.size(); ++i) EXPECT_EQ(Big5Width(p[i]), 90) << year << " phase line " << i << ": " << p[i];
  }
}

}  // namespace
}  // namespace tavoli
