// The Gregorian month window of 1998: stepping through the months, January again on activation.
#include "desktop/displays/gregorian_month_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "desktop/displays/colour_memo.h"

#include "desktop/context/message_window.h"
#include "desktop_fixture.h"
#include "desktop_year.h"

namespace tavoli::testing {
namespace {

// Each test starts from a freshly compiled 1998, whose month report files are the yardstick: a
// shown month is right when the window's lines equal the lines of that month's file.
class GregorianMonthWindowTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    // The year has to be taken up before a window is shown or Month() is called, since both depend
    // on the month files of 1998.
    TakeUpCompiledYear(Context(), 1998);
    window = Context().windows.gregorianMonth;
    up = window->findChild<QPushButton*>("up");
    down = window->findChild<QPushButton*>("down");
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
  }
  // Reads the expected lines from the report file at the time of the call, so a month's file must
  // still be in place when this runs.
  QStringList Month(int m) { return ReadReport(Context(), GregorianMonthFileName(m)); }
  // Waits until the window is really active, because the return to January hangs on activation and
  // not on show() alone. A failed ASSERT here leaves this helper but not the calling test.
  void Activate() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }

  GregorianMonthWindow* window = nullptr;
  QPushButton* up = nullptr;
  QPushButton* down = nullptr;
};

TEST_F(GregorianMonthWindowTest, StepsFromJanuaryToDecemberAndBack) {
  window->show();
  EXPECT_EQ(window->Lines(), Month(1));
  EXPECT_FALSE(up->isEnabled());
  EXPECT_TRUE(down->isEnabled());
  // At m = 2 both buttons must be enabled; at m = 12 the condition m < 12 turns false and "down"
  // must be disabled.
  for (int m = 2; m <= 12; ++m) {
    down->click();
    EXPECT_EQ(window->Month(), m);
    EXPECT_EQ(window->Lines(), Month(m)) << m;
    EXPECT_TRUE(up->isEnabled()) << m;
    EXPECT_EQ(down->isEnabled(), m < 12) << m;
  }
  for (int m = 11; m >= 1; --m) {
    up->click();
    EXPECT_EQ(window->Lines(), Month(m)) << m;
    EXPECT_EQ(up->isEnabled(), m > 1) << m;
    EXPECT_TRUE(down->isEnabled()) << m;
  }
}

TEST_F(GregorianMonthWindowTest, ShowsJanuaryAgainWhenActivatedAgain) {
  Activate();
  down->click();
  down->click();
  // Two clicks lead from 1 to 3. Without this check the later return to January could pass on a
  // window that had never left it.
  ASSERT_EQ(window->Lines(), Month(3));
  // Another window has to take the activation first; otherwise the second Activate() would change
  // nothing and no new activation would arrive.
  Context().windows.phaseTable->show();
  Context().windows.phaseTable->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Context().windows.phaseTable));
  Activate();
  EXPECT_EQ(window->Lines(), Month(1));
  EXPECT_EQ(window->Month(), 1);
  EXPECT_FALSE(up->isEnabled());
}

TEST_F(GregorianMonthWindowTest, LeavingHidesAndStartsAtJanuaryAgain) {
  window->show();
  down->click();
  ClickIn(window, "quit");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->Month(), 1);
  EXPECT_FALSE(up->isEnabled());
  EXPECT_TRUE(down->isEnabled());
}

TEST_F(GregorianMonthWindowTest, AMonthFileThatCannotBeReadLeavesTheViewAndIsReported) {
  window->show();
  // A directory in the file's place (a file that is merely gone is written again).
  ASSERT_TRUE(QFile::remove(QString::fromStdString(ReportDirectory() + "~m2.tmp")));
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(ReportDirectory() + "~m2.tmp")));
  // January was loaded before the swap, so this click is what first needs the blocked file. The
  // failed step must leave lines, month number and buttons as they were.
  down->click();
  EXPECT_EQ(window->Lines(), Month(1));
  EXPECT_EQ(window->Month(), 1);
  EXPECT_FALSE(up->isEnabled());
  EXPECT_TRUE(Context().windows.message->isVisible());
  EXPECT_EQ(devices_.warnings, 1);
  auto* message = Context().windows.message->findChild<QLabel*>("messages");
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->text().contains("~m2.tmp")) << message->text().toStdString();
}

// The lowest line of a month that holds a day, wholly inside the view once it is scrolled to its
// end, at every font size the buttons offer; "" when it is, else what is cut off.
std::string LastWeekCutOff(GregorianMonthWindow& window) {
  // Returns a text rather than a bool so that a failing EXPECT_EQ against "" prints the line and
  // both heights.
  auto* view = window.findChild<ColourMemo*>("Memo");
  // cursorRect() answers in viewport coordinates, so the view must be scrolled to its end before
  // the line is measured.
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
  QTextBlock last = view->document()->lastBlock();
  while (last.isValid() && last.text().trimmed().isEmpty()) last = last.previous();
  // A view without text must not pass as fully visible, hence a non-empty answer.
  if (!last.isValid()) return "no lines";
  const QRect line = view->cursorRect(QTextCursor(last));
  const int bottom = view->viewport()->height();
  // QRect::bottom() is the last row inside the rectangle. In a view 200 high the rows run from 0
  // to 199, so a line ending at 199 fits and one ending at 200 is cut off.
  if (line.bottom() < bottom) return {};
  return "line \"" + last.text().trimmed().toStdString() + "\" ends at " + std::to_string(line.bottom()) +
         " of a view " + std::to_string(bottom) + " high";
}

// Each month is shown and then made larger point by point, as a user reads it.
TEST_F(GregorianMonthWindowTest, EveryWeekOfASixWeekMonthShowsAtEveryFontSize) {
  window->show();
  auto* smaller = window->findChild<QPushButton*>("BitBtn2");
  auto* larger = window->findChild<QPushButton*>("BitBtn1");
  for (int month = 1; month <= 12; ++month) {
    window->LoadMonth(month);
    while (window->FontPoints() > DisplayWindow::SmallestPoints) smaller->click();
    // The size is checked before each click on "larger", so both end sizes are measured. The size
    // left over from one month is brought back down to the smallest before the next month is
    // measured.
    for (int points = DisplayWindow::SmallestPoints; points <= DisplayWindow::LargestPoints; ++points) {
      ASSERT_EQ(window->FontPoints(), points);
      EXPECT_EQ(LastWeekCutOff(*window), "") << "month " << month << " at " << points << " points";
      larger->click();
    }
  }
}

}  // namespace
}  // namespace tavoli::testing
