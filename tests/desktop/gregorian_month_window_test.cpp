// The Gregorian month window of 1998: stepping through the months, January again on activation.
#include "desktop/displays/gregorian_month_window.h"

#include <QLabel>
#include <QPushButton>

#include "desktop/windows/message_window.h"
#include "desktop_fixture.h"
#include "desktop_year.h"

namespace tavoli::testing {
namespace {

// SetUp takes up 1998 first, since the window shows the month report files and Month(m) reads the
// same files for comparison. A failed ASSERT in SetUp keeps the test body from running, so the
// tests may use the buttons unchecked.
class GregorianMonthWindowTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    TakeUpCompiledYear(Context(), 1998);
    window = Context().windows.gregorianMonth;
    up = window->findChild<QPushButton*>("up");
    down = window->findChild<QPushButton*>("down");
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
  }
  QStringList Month(int m) { return ReadReport(Context(), GregorianMonthFileName(m)); }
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
  for (int m = 2; m <= 12; ++m) {
    down->click();
    EXPECT_EQ(window->Month(), m);
    EXPECT_EQ(window->Lines(), Month(m)) << m;
    EXPECT_TRUE(up->isEnabled()) << m;
    // December is the upper end: down stays enabled for m = 2 to 11 and goes off at 12.
    EXPECT_EQ(down->isEnabled(), m < 12) << m;
  }
  // Starts at 11, as the first click on up leaves December.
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
  ASSERT_EQ(window->Lines(), Month(3));
  // Another window has to take the activation first, as a window that is already active is not
  // activated anew.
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
  // January is back right after quitting, without another opening.
  EXPECT_EQ(window->Month(), 1);
  EXPECT_FALSE(up->isEnabled());
  EXPECT_TRUE(down->isEnabled());
}

TEST_F(GregorianMonthWindowTest, AMonthFileThatCannotBeReadLeavesTheViewAndIsReported) {
  window->show();
  // Removed once SetUp is through and before the step that needs it. January's file stays, so
  // Month(1) can still be read below.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(ReportDirectory() + "~m2.tmp")));
  down->click();
  // The failed step changes nothing in the view: lines, month number and the up button remain
  // those of January, and a single warning goes with the message.
  EXPECT_EQ(window->Lines(), Month(1));
  EXPECT_EQ(window->Month(), 1);
  EXPECT_FALSE(up->isEnabled());
  EXPECT_TRUE(Context().windows.message->isVisible());
  EXPECT_EQ(devices_.warnings, 1);
  auto* message = Context().windows.message->findChild<QLabel*>("messages");
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->text().contains("~m2.tmp")) << message->text().toStdString();
}

}  // namespace
}  // namespace tavoli::testing
