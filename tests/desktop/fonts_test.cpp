#include "desktop/look/fonts.h"

#include "desktop/displays/colour_memo.h"
#include "desktop/look/colours.h"
#include "desktop/look/window_look.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <algorithm>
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

// The rows of image that hold a pixel other than background.
std::vector<bool> InkRows(const QImage& image, QColor background) {
  std::vector<bool> rows(static_cast<size_t>(image.height()), false);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (QColor(image.pixel(x, y)) != background) rows[static_cast<size_t>(y)] = true;
    }
  }
  return rows;
}

// Lines of a fixed-pitch view stay apart (二 over 三 reads as two characters, not as one): at
// least 2 blank rows between the ink of one line and of the next.
TEST(FontsTest, FixedPitchViewsLeaveTwoPixelsBetweenLines) {
  for (int pixels = 11; pixels <= 16; ++pixels) {
    SCOPED_TRACE(pixels);
    ColourMemo view;
    view.setFont(fonts::CourierNew(pixels));
    SetBackgroundColour(view, colours::Black);
    SetTextColour(view, colours::White);
    view.resize(200, 120);
    const QString line = "二三閏正月大小初一日星期廿十|+-:/年";
    view.SetLines({line, line});
    view.show();
    const std::vector<bool> rows = InkRows(view.viewport()->grab().toImage(), colours::Black);
    const auto firstInk = std::find(rows.begin(), rows.end(), true);
    const auto gapStart = std::find(firstInk, rows.end(), false);
    const auto secondInk = std::find(gapStart, rows.end(), true);
    ASSERT_NE(secondInk, rows.end());
    EXPECT_GE(secondInk - gapStart, 2);
  }
}

// Yellow text in the serif faces is drawn in yellow: no pixel of a blend with the background.
TEST(FontsTest, YellowTextInTheSerifFacesKeepsItsColour) {
  for (const QFont& face : {fonts::TimesNewRoman(16), fonts::TimesNewRoman(19), fonts::MingLiU(19)}) {
    SCOPED_TRACE(face.pixelSize());
    QWidget panel;
    SetBackgroundColour(panel, colours::Black);
    panel.resize(320, 40);
    QLabel* label = AddLabel(&panel, "Label1", "準備列印至預設印表機 Tavoli 1.0", colours::Yellow,
                             face, QRect(0, 0, 320, 40));
    panel.show();
    const QImage image = label->grab().toImage();
    int yellow = 0;
    int other = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor colour(image.pixel(x, y));
        if (colour == colours::Yellow) {
          ++yellow;
        } else if (colour != colours::Black) {
          ++other;
        }
      }
    }
    EXPECT_GT(yellow, 100);
    EXPECT_EQ(other, 0);
  }
}

}  // namespace
}  // namespace tavoli
