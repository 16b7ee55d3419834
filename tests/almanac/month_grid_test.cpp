// The week grid of the month calendars: its frame, the kinds of its pieces, October 1582, the
// leap month's marks, and the report that joins the texts.
#include "almanac/month_grid.h"

#include <gtest/gtest.h>

#include "almanac/lunar_year.h"
#include "almanac/month_reports.h"
#include "text_test_years.h"

namespace tavoli {
namespace {

using testing::Big5Width;
using testing::CompiledYear;

// The pieces of one kind, in grid order.
std::vector<GridPiece> PiecesOf(const MonthGrid& grid, GridPieceKind kind) {
  std::vector<GridPiece> pieces;
  for (const GridLine& line : grid) {
    for (const GridPiece& piece : line.pieces) {
      if (piece.kind == kind) pieces.push_back(piece);
    }
  }
  return pieces;
}

TEST(MonthGrid, January1998HasItsFrameAndADayInEveryCell) {
  const MonthGrid grid = GregorianMonthGrid(CompiledYear(1998), 1, false);
  // Heading, then five weeks of two rows and a border (1 January 1998 was a Thursday).
  ASSERT_EQ(grid.size(), 3u + 5 * 3);
  EXPECT_EQ(grid[0].Text(), "+----------+----------+----------+----------+----------+----------+----------+");
  EXPECT_EQ(grid[1].Text(), "|  星期日  |  星期一  |  星期二  |  星期三  |  星期四  |  星期五  |  星期六  |");
  EXPECT_EQ(grid[3].Text().substr(0, 45), "|          |          |          |          |");
  for (size_t i = 3; i < grid.size(); ++i) EXPECT_EQ(Big5Width(grid[i].Text()), 78) << i;  // 31 January: a Saturday
  EXPECT_EQ(PiecesOf(grid, GridPieceKind::WeekdayName).size(), 7u);
  EXPECT_EQ(PiecesOf(grid, GridPieceKind::DayNumber).size(), 31u);
  EXPECT_EQ(PiecesOf(grid, GridPieceKind::DayNumber)[0].text, "     1");
  EXPECT_EQ(PiecesOf(grid, GridPieceKind::SexagenaryDay)[0].text, "    ");
  // Under the numbers: 初三 (the month began on 30 December), 小寒 on the 5th, 正月 on the 28th.
  const std::vector<GridPiece> terms = PiecesOf(grid, GridPieceKind::Term);
  ASSERT_EQ(terms.size(), 2u);
  EXPECT_EQ(terms[0].text, "      小寒");
  EXPECT_EQ(terms[1].text, "      大寒");
  EXPECT_EQ(PiecesOf(grid, GridPieceKind::LunarDay)[0].text, "      初三");
  const std::vector<GridPiece> months = PiecesOf(grid, GridPieceKind::MonthName);
  ASSERT_EQ(months.size(), 1u);
  EXPECT_EQ(months[0].text, "      正月");
}

TEST(MonthGrid, October1582SkipsFromTheFourthToTheFifteenth) {
  const std::vector<GridPiece> numbers = PiecesOf(GregorianMonthGrid(CompiledYear(1582), 10, true), GridPieceKind::DayNumber);
  ASSERT_EQ(numbers.size(), 21u);
  EXPECT_EQ(numbers[3].text, "     4");
  EXPECT_EQ(numbers[4].text, "    15");
  EXPECT_EQ(numbers.back().text, "    31");
}

TEST(MonthGrid, TheLeapMonthsDaysCarryTheirMark) {
  const YearAlmanac& almanac = CompiledYear(1998);
  const MonthGrid leap = LunarMonthGrid(almanac, 105, true);
  const std::vector<GridPiece> days = PiecesOf(leap, GridPieceKind::LunarDay);
  ASSERT_FALSE(days.empty());
  const int length = almanac.monthLength[LunationOfMonthCode(almanac, 105)];
  EXPECT_EQ(days.size() + PiecesOf(leap, GridPieceKind::Term).size(), static_cast<size_t>(length));
  for (const GridPiece& day : days) EXPECT_TRUE(day.leapMonth);
  const std::vector<GridPiece> sexagenary = PiecesOf(leap, GridPieceKind::SexagenaryDay);
  EXPECT_EQ(Big5Width(sexagenary[0].text), 6);
  EXPECT_EQ(sexagenary[0].text.substr(0, 6), "壬寅");  // 1998-06-24, 閏五月初一
  const std::vector<GridPiece> dates = PiecesOf(leap, GridPieceKind::Date);
  EXPECT_EQ(dates[0].text, "  24/ 6/98");
  for (const GridPiece& day : PiecesOf(LunarMonthGrid(almanac, 5, false), GridPieceKind::LunarDay)) EXPECT_FALSE(day.leapMonth);
  // In June 1998 the days from 24 June on lie in the leap month.
  int marked = 0;
  for (GridPieceKind kind : {GridPieceKind::LunarDay, GridPieceKind::Term, GridPieceKind::MonthName}) {
    for (const GridPiece& piece : PiecesOf(GregorianMonthGrid(almanac, 6, false), kind)) marked += piece.leapMonth;
  }
  EXPECT_EQ(marked, 7);
}

TEST(MonthGrid, AYearWithoutTheMonthGivesOnlyTheHeading) {
  EXPECT_EQ(LunarMonthGrid(CompiledYear(1999), 105, false).size(), 3u);
  EXPECT_TRUE(LunarMonthReport(CompiledYear(1999), 105, false).empty());
}

TEST(MonthGrid, TheReportsAreTheTitleOverTheGridsText) {
  const YearAlmanac& almanac = CompiledYear(-103);
  for (int month : {1, 12}) {
    const TextLines report = GregorianMonthReport(almanac, month, true);
    const MonthGrid grid = GregorianMonthGrid(almanac, month, true);
    ASSERT_EQ(report.size(), grid.size() + 3);
    EXPECT_EQ(report[1], GregorianMonthTitle(almanac, month));
    for (size_t i = 0; i < grid.size(); ++i) EXPECT_EQ(report[i + 3], grid[i].Text());
  }
  const TextLines lunar = LunarMonthReport(almanac, 1, false);
  const MonthGrid grid = LunarMonthGrid(almanac, 1, false);
  ASSERT_EQ(lunar.size(), grid.size() + 3);
  for (size_t i = 0; i < grid.size(); ++i) EXPECT_EQ(lunar[i + 3], grid[i].Text());
  // 104 BC: the two-digit year of the dates is 04.
  EXPECT_TRUE(PiecesOf(grid, GridPieceKind::Date)[0].text.ends_with("/ 4"));
}

}  // namespace
}  // namespace tavoli
