#include "desktop/displays/colour_memo.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <array>
#include <cmath>

#include "almanac/month_reports.h"
#include "almanac/text_file.h"
#include "almanac/year_summary.h"
#include "desktop/look/colours.h"
#include "desktop/look/fonts.h"
#include "desktop/look/text_lines.h"
#include "desktop/pure/gregorian_month_window_rules.h"
#include "desktop/pure/main_window_rules.h"
#include "tests/support/compiled_years.h"

namespace tavoli::testing {
namespace {

// The main window's month list: silver on purple, 13-pixel fixed pitch, 302 x 276.
class ColourMemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memo_.setFont(fonts::CourierNew(13));
    QPalette palette = memo_.palette();
    palette.setColor(QPalette::Base, colours::Purple);
    palette.setColor(QPalette::Text, colours::Silver);
    memo_.setPalette(palette);
    memo_.resize(302, 276);
    memo_.SetColorRules(MainWindowMemoRules());
    memo_.SetLines(ToQStringList(MonthListReport(CompiledYear(1998))));
    memo_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo_));
  }

  // Where character `index` of line `line` is drawn, in the viewport.
  QRect CellOf(int line, int index, int count = 1) {
    QTextCursor cursor(memo_.document()->findBlockByNumber(line));
    cursor.setPosition(cursor.position() + index);
    const QRect start = memo_.cursorRect(cursor);
    cursor.setPosition(cursor.position() + count);
    return QRect(QPoint(start.left(), start.top()), QPoint(memo_.cursorRect(cursor).left() - 1, start.bottom()));
  }

  // The colour a cell's text is drawn in: of the candidates, the one whose blend with the
  // background comes nearest to the cell's most strongly drawn pixel.
  QColor TextColourIn(QRect cell, const std::vector<QColor>& candidates, QColor background = colours::Purple) {
    const QImage image = memo_.viewport()->grab().toImage();
    cell = cell.intersected(image.rect());
    auto distance = [](QColor a, QColor b) {
      return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
    };
    QColor strongest = background;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if (distance(pixel, background) > distance(strongest, background)) strongest = pixel;
      }
    if (strongest == background) return background;
    // Distance of the pixel from the line between the background and a candidate.
    auto offLine = [&](QColor c) {
      const std::array<double, 3> d{double(c.red() - background.red()), double(c.green() - background.green()),
                                    double(c.blue() - background.blue())};
      const std::array<double, 3> p{double(strongest.red() - background.red()),
                                    double(strongest.green() - background.green()),
                                    double(strongest.blue() - background.blue())};
      const double t = std::clamp((p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]), 0.0, 1.0);
      return std::hypot(p[0] - t * d[0], p[1] - t * d[1], p[2] - t * d[2]);
    };
    QColor best = candidates.front();
    for (const QColor& c : candidates)
      if (offLine(c) < offLine(best)) best = c;
    return best;
  }

  const std::vector<QColor> listColours_{colours::Silver, colours::Lime, colours::Aqua, colours::Red};
  ColourMemo memo_;
};

TEST_F(ColourMemoTest, PaintsEachCellInItsRulesColourOverThePlainText) {
  // Line 6: "閏  五月小 初一日:24/ 6/1998 星期三".
  ASSERT_EQ(memo_.Lines()[6], "閏  五月小 初一日:24/ 6/1998 星期三");
  EXPECT_EQ(TextColourIn(CellOf(6, 0), listColours_), colours::Red);     // 閏
  EXPECT_EQ(TextColourIn(CellOf(6, 4), listColours_), colours::Aqua);     // 月
  EXPECT_EQ(TextColourIn(CellOf(6, 10), listColours_), colours::Silver);  // ":" is in no rule
  EXPECT_EQ(TextColourIn(CellOf(6, 11), listColours_), colours::Lime);    // 2
  EXPECT_EQ(TextColourIn(CellOf(6, 24), listColours_), colours::Lime);    // 三 of 星期三, over aqua
  EXPECT_EQ(TextColourIn(CellOf(6, 1), listColours_), colours::Purple);  // a blank
}

// Some pixel of the cell in exactly this colour, not only a blend of it with the background.
bool DrawnInFull(const QImage& image, QRect cell, QColor colour) {
  cell = cell.intersected(image.rect());
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x)
      if (image.pixelColor(x, y).rgb() == colour.rgb()) return true;
  return false;
}

TEST_F(ColourMemoTest, DrawsKeywordsInTheRulesOwnColourAtTheViewSizes) {
  // The main window's 13 pixels, the display windows' 12 and the term table's 15.
  for (int pixels : {13, 12, 15}) {
    memo_.setFont(fonts::CourierNew(pixels));
    QApplication::processEvents();
    const QImage image = memo_.viewport()->grab().toImage();
    EXPECT_TRUE(DrawnInFull(image, CellOf(6, 0), colours::Red)) << pixels << " px";     // 閏
    EXPECT_TRUE(DrawnInFull(image, CellOf(6, 4), colours::Aqua)) << pixels << " px";    // 月
    EXPECT_TRUE(DrawnInFull(image, CellOf(6, 11), colours::Lime)) << pixels << " px";   // 2
    EXPECT_TRUE(DrawnInFull(image, CellOf(6, 10), colours::Silver)) << pixels << " px"; // ":"
  }
}

TEST_F(ColourMemoTest, LeavesSelectedTextAndThePartlyVisibleLastLineInThePlainColours) {
  const QColor highlighted = memo_.palette().color(QPalette::HighlightedText);
  const QColor highlight = memo_.palette().color(QPalette::Highlight);
  QTextCursor cursor(memo_.document()->findBlockByNumber(6));
  cursor.setPosition(cursor.position() + 22);
  cursor.setPosition(cursor.position() + 3, QTextCursor::KeepAnchor);
  memo_.setTextCursor(cursor);
  EXPECT_EQ(cursor.selectedText(), "星期三");
  EXPECT_EQ(TextColourIn(CellOf(6, 24), {highlighted, colours::Lime}, highlight), highlighted);
  EXPECT_EQ(TextColourIn(CellOf(6, 20), listColours_), colours::Lime);  // the 8 before it

  // Cut the view through line 10: it keeps silver, line 9 above it is coloured.
  memo_.setTextCursor(QTextCursor(memo_.document()));
  const QRect line10 = CellOf(10, 4);
  memo_.resize(memo_.width(), memo_.height() - memo_.viewport()->height() + line10.top() + line10.height() / 2);
  QApplication::processEvents();
  EXPECT_EQ(TextColourIn(CellOf(9, 4), listColours_), colours::Aqua);    // 八 of 八月小
  EXPECT_EQ(TextColourIn(CellOf(10, 4), listColours_), colours::Silver);  // 九, cut in half

  // Scrolled down by three lines, line 10 is whole again and coloured.
  memo_.verticalScrollBar()->setValue(3);
  QApplication::processEvents();
  EXPECT_EQ(TextColourIn(CellOf(10, 4), listColours_), colours::Aqua);
}

TEST_F(ColourMemoTest, TextCanBeSelectedCopiedAndReadAloud) {
  QTest::keyClick(&memo_, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&memo_, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), memo_.toPlainText());
  EXPECT_TRUE(memo_.toPlainText().startsWith("  十二月小 初一日:30/12/1997 星期二"));

  // With the keyboard from the start of line 1, and with the mouse over line 2.
  memo_.setTextCursor(QTextCursor(memo_.document()->findBlockByNumber(1)));
  for (int i = 0; i < 6; ++i) QTest::keyClick(&memo_, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(memo_.textCursor().selectedText(), "    正月");
  const QRect from = CellOf(2, 4), to = CellOf(2, 6);
  QTest::mousePress(memo_.viewport(), Qt::LeftButton, {}, from.topLeft() + QPoint(1, from.height() / 2));
  QTest::mouseMove(memo_.viewport(), to.topLeft() + QPoint(1, to.height() / 2));
  QTest::mouseRelease(memo_.viewport(), Qt::LeftButton, {}, to.topLeft() + QPoint(1, to.height() / 2));
  EXPECT_EQ(memo_.textCursor().selectedText(), "二月");

  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&memo_);
  ASSERT_NE(accessible, nullptr);
  ASSERT_NE(accessible->textInterface(), nullptr);
  EXPECT_EQ(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()), memo_.toPlainText());
}

TEST_F(ColourMemoTest, LoadsABig5FileAndKeepsItsTextWhenAFileCannotBeRead) {
  QTemporaryDir directory;
  const std::string path = directory.filePath("~c.tmp").toStdString();
  ASSERT_TRUE(WriteBig5TextFile(path, {"    正月大", "閏  五月小"}));
  ASSERT_TRUE(memo_.LoadFromFile(path));
  EXPECT_EQ(memo_.Lines(), QStringList({"    正月大", "閏  五月小"}));
  EXPECT_EQ(TextColourIn(CellOf(1, 0), listColours_), colours::Red);
  const Outcome<> missing = memo_.LoadFromFile(directory.filePath("missing.tmp").toStdString());
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.failure().message.find("missing.tmp"), std::string::npos);
  EXPECT_EQ(memo_.Lines().size(), 2);
}

TEST_F(ColourMemoTest, CharactersWithoutABig5CodeKeepTheRunsAfterThemInPlace) {
  QString line = QString::fromUtf8("é😀閏 \t");
  line += QChar(0xD800);  // half a surrogate pair
  line += QString::fromUtf8("閏");
  memo_.SetLines({line});
  EXPECT_EQ(TextColourIn(CellOf(0, 3), listColours_), colours::Red);
  EXPECT_EQ(TextColourIn(CellOf(0, 7), listColours_), colours::Red);
}

// The Gregorian month grid of January 1998 with the sexagenary days: every row's column starts at
// the same x, in the layout and as the view reports it.
TEST(ColourMemoGridTest, ColumnsOfAMonthGridLineUp) {
  ColourMemo memo;
  memo.setFont(fonts::CourierNew(12));
  memo.resize(506, 358);
  memo.SetColorRules(GregorianMonthWindowRules());
  memo.SetLines(ToQStringList(GregorianMonthReport(CompiledYear(1998), 1, true)));
  memo.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
  const qreal columnWidth = QFontMetricsF(memo.font()).horizontalAdvance('|');
  int rowsChecked = 0;
  std::map<int, int> xOfColumn;  // as cursorRect reports it
  for (QTextBlock block = memo.document()->firstBlock(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    if (!text.startsWith('|') && !text.startsWith('+')) continue;
    ++rowsChecked;
    const QTextLine line = block.layout()->lineAt(0);
    int column = 0;
    for (int i = 0; i <= text.size(); ++i) {
      EXPECT_EQ(line.cursorToX(i) - line.cursorToX(0), column * columnWidth) << text.toStdString() << " at " << i;
      QTextCursor cursor(block);
      cursor.setPosition(block.position() + i);
      const auto [entry, added] = xOfColumn.emplace(column, memo.cursorRect(cursor).left());
      EXPECT_EQ(memo.cursorRect(cursor).left(), entry->second) << text.toStdString() << " column " << column;
      if (i < text.size()) column += text[i].unicode() < 0x80 ? 1 : 2;
    }
    EXPECT_EQ(column, 78) << text.toStdString();
  }
  EXPECT_EQ(rowsChecked, 18);
}

}  // namespace
}  // namespace tavoli::testing
