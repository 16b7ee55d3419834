/*
 * Checks the three help windows, their text size buttons and the about box. The help windows share
 * one class and differ in caption, background, view width and text, so a single table drives the
 * comparison, line by line against the text functions. The size buttons act on the window's own
 * point number and on the font of its view, and the size outlasts closing. The about box shows the
 * version and date handed to it.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "desktop/pure/help_texts.h"
#include "desktop/windows/help_window.h"
#include "year_fixture.h"

namespace tavoli::testing {
namespace {

using HelpWindowTest = YearFixture;

TEST_F(HelpWindowTest, ShowTheirTextsInTheirColours) {
  WindowSet& w = Context().windows;
  const struct {
    HelpWindow* window;
    const char* caption;
    QColor background;
    // The view of the lunar rules takes the window's full width of 514 pixels, the other two leave
    // 6 free.
    int viewWidth;
    const std::vector<std::string_view>& text;
  } cases[] = {{w.gregorianRules, "公曆制定法則", QColor(0, 128, 0), 508, GregorianRulesText()},
               {w.lunarRules, "農曆制定法則", QColor(0, 0, 128), 514, LunarRulesText()},
               {w.timeSystems, "時間系統", QColor(128, 0, 128), 508, TimeSystemsText()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.window->windowTitle(), c.caption);
    EXPECT_EQ(c.window->size(), QSize(514, 364));
    auto* memo = In<QPlainTextEdit>(c.window, "Memo");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->size(), QSize(c.viewWidth, 319));
    EXPECT_EQ(memo->palette().color(QPalette::Base), c.background);
    EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(255, 255, 0));
    EXPECT_EQ(memo->accessibleName(), c.caption);
    const QStringList lines = c.window->Lines();
    // Stops here if the lengths differ, because the loop below indexes lines by positions in the
    // expected text.
    ASSERT_EQ(static_cast<size_t>(lines.size()), c.text.size());
    for (size_t i = 0; i < c.text.size(); ++i) EXPECT_EQ(lines[i].toStdString(), c.text[i]) << i;
    c.window->show();
    QTest::mouseClick(In<QPushButton>(c.window, "ok"), Qt::LeftButton);
    EXPECT_FALSE(c.window->isVisible());
  }
}

TEST_F(HelpWindowTest, FontSizeStaysBetweenOneAndSeventyTwoPoints) {
  HelpWindow* help = Context().windows.lunarRules;
  auto* larger = In<QPushButton>(help, "BitBtn1");
  auto* smaller = In<QPushButton>(help, "BitBtn2");
  auto* memo = In<QPlainTextEdit>(help, "Memo");
  const int start = help->FontPoints();
  QTest::mouseClick(larger, Qt::LeftButton);
  EXPECT_EQ(help->FontPoints(), start + 1);
  // The number kept and the font in use are checked apart, as one could change without the other.
  EXPECT_EQ(memo->font().pointSize(), start + 1);
  // 80 clicks are more than the 71 steps between 1 and 72, so both limits are run into and have to
  // hold.
  for (int i = 0; i < 80; ++i) larger->click();
  EXPECT_EQ(help->FontPoints(), 72);
  for (int i = 0; i < 80; ++i) smaller->click();
  EXPECT_EQ(help->FontPoints(), 1);
  EXPECT_EQ(memo->font().pointSize(), 1);
  // Kept between openings.
  help->show();
  help->OnQuit();
  help->show();
  EXPECT_EQ(help->FontPoints(), 1);
}

TEST_F(HelpWindowTest, AboutBoxShowsTheVersionAndDateItIsGiven) {
  AboutBox* about = Context().windows.aboutBox;
  EXPECT_EQ(about->size(), QSize(298, 213));
  // Until it is handed a version, the label shows a built-in one.
  EXPECT_EQ(In<QLabel>(about, "Ver")->text(), "視窗 1.0 版");
  about->SetVersionAndDate(VersionText, ReleaseDateText);
  EXPECT_EQ(In<QLabel>(about, "Ver")->text(), VersionText);
  EXPECT_EQ(In<QLabel>(about, "birth")->text(), ReleaseDateText);
  EXPECT_EQ(In<QLabel>(about, "ProductName")->text(), "Tavoli");
  about->show();
  QTest::mouseClick(In<QPushButton>(about, "Button1"), Qt::LeftButton);
  EXPECT_FALSE(about->isVisible());
}

}  // namespace
}  // namespace tavoli::testing
