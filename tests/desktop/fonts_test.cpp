#include "desktop/look/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTextLayout>

namespace tavoli {
namespace {

// A line of each kind of report: box borders, digits, Chinese numerals, full-width marks.
const QString SampleLine = QString::fromUtf8(
    "|  星期日  |戊申     1|      初三|閏  五月大 初一日:24/ 6/1998 星期三|小寒: 5/ 1 21:18 一 丁丑年|冬至　：22/12 （閏年）+-~");

// Where each character of the line begins, in Latin columns: its Big5 width, 1 or 2.
std::vector<int> Columns(const QString& line) {
  std::vector<int> columns;
  int column = 0;
  for (QChar c : line) {
    columns.push_back(column);
    column += c.unicode() < 0x80 ? 1 : 2;
  }
  columns.push_back(column);
  return columns;
}

// The largest distance of a character's start from its column on an exact grid.
qreal WorstOffGrid(const QFont& font) {
  QTextLayout layout(SampleLine, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(100000);
  layout.endLayout();
  const qreal columnWidth = line.cursorToX(1);
  const std::vector<int> columns = Columns(SampleLine);
  qreal worst = 0;
  for (int i = 0; i <= SampleLine.size(); ++i) worst = std::max(worst, std::abs(line.cursorToX(i) - columns[i] * columnWidth));
  return worst;
}

TEST(FontsTest, FixedPitchGivesAChineseCharacterExactlyTwoLatinColumnsAtEverySize) {
  EXPECT_EQ(QFontInfo(fonts::CourierNew(13)).family(), "AR PL UMing TW");
  for (int pixels = 1; pixels <= 72; ++pixels) EXPECT_EQ(WorstOffGrid(fonts::CourierNew(pixels)), 0) << pixels << " px";
  for (int points = 1; points <= 72; ++points)
    EXPECT_EQ(WorstOffGrid(fonts::CourierNewPoints(points)), 0) << points << " pt";
  EXPECT_EQ(fonts::CourierNewPoints(14).pointSize(), 14);
}

}  // namespace
}  // namespace tavoli
