// What the five display windows share: the font size between 1 and 72 points with its label, the
// table windows' report files, a report file that cannot be read.
#include "desktop/displays/display_window.h"

#include <QLabel>
#include <QPushButton>

#include "desktop/context/message_window.h"
#include "desktop/displays/colour_memo.h"
#include "desktop/displays/gregorian_month_window.h"
#include "desktop/displays/lunar_month_window.h"
#include "desktop_fixture.h"
#include "desktop_year.h"

namespace tavoli::testing {
namespace {

class DisplayWindowTest : public DesktopFixture {
 protected:
  // The base SetUp has to run first: Context() goes through the program that it creates. Taking up
  // the year then writes the report files that the tests below read back or replace.
  void SetUp() override {
    DesktopFixture::SetUp();
    TakeUpCompiledYear(Context(), 1998);
  }
  std::vector<DisplayWindow*> Windows() {
    const WindowSet& w = Context().windows;
    return {w.gregorianMonth, w.lunarMonth, w.termTable, w.phaseTable, w.holidays};
  }
};

TEST_F(DisplayWindowTest, FontSizeStaysBetween1And72Points) {
  struct Case {
    DisplayWindow* window;
    int designPoints;  // 12 pixels at 96 dpi are 9 points, 15 pixels 11
  };
  const WindowSet& w = Context().windows;
  for (const Case& c : {Case{w.gregorianMonth, 9}, Case{w.lunarMonth, 9}, Case{w.termTable, 11},
                        Case{w.phaseTable, 9}, Case{w.holidays, 9}}) {
    // Names the window in each failure of this pass of the loop.
    SCOPED_TRACE(c.window->objectName().toStdString());
    c.window->show();
    auto* label = c.window->findChild<QLabel*>("Label1");
    auto* larger = c.window->findChild<QPushButton*>("BitBtn1");
    auto* smaller = c.window->findChild<QPushButton*>("BitBtn2");
    auto* memo = c.window->findChild<ColourMemo*>("Memo");
    // A missing control ends the whole test here, before any of the pointers is used.
    ASSERT_TRUE(label && larger && smaller && memo);
    EXPECT_EQ(label->text(), QString("字元大小：%1").arg(c.designPoints));
    // From 9 points, 63 clicks reach 72, and from 11 points 61 do; the clicks left over must
    // change nothing.
    for (int i = 0; i < 80; ++i) larger->click();
    EXPECT_EQ(c.window->FontPoints(), 72);
    EXPECT_EQ(memo->font().pointSize(), 72);
    EXPECT_EQ(label->text(), "字元大小：72");
    // 71 clicks lead from 72 down to 1, and the other 9 push against the lower limit.
    for (int i = 0; i < 80; ++i) smaller->click();
    EXPECT_EQ(c.window->FontPoints(), 1);
    EXPECT_EQ(label->text(), "字元大小：1");
    // One click must show 2 at once, which it would not if the 9 surplus clicks had been counted
    // below 1.
    larger->click();
    EXPECT_EQ(label->text(), "字元大小：2");
    c.window->hide();
  }
}

TEST_F(DisplayWindowTest, TheTableWindowsHoldTheirReportFiles) {
  const WindowSet& w = Context().windows;
  EXPECT_EQ(w.termTable->Lines(), ReadReport(Context(), TermTableFileName));
  EXPECT_EQ(w.phaseTable->Lines(), ReadReport(Context(), PhaseTableFileName));
  EXPECT_EQ(w.holidays->Lines(), ReadReport(Context(), HolidayFileName));
  // Two empty lists would also compare equal above; the fixed count rules that out for the term
  // table.
  EXPECT_EQ(w.termTable->Lines().size(), 21);
}

TEST_F(DisplayWindowTest, AReportFileThatCannotBeReadLeavesTheViewAsItWas) {
  PhaseTableWindow* window = Context().windows.phaseTable;
  const QStringList before = window->Lines();
  // A directory in the file's place (a file that is merely gone is written again).
  ASSERT_TRUE(QFile::remove(QString::fromStdString(ReportDirectory() + "~p.tmp")));
  // The directory can only be made once the file of the same name is gone, hence the removal
  // before it.
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(ReportDirectory() + "~p.tmp")));
  window->LoadReport();
  EXPECT_EQ(window->Lines(), before);
  EXPECT_TRUE(Context().windows.message->isVisible());
  // The count starts at 0 for each test, so this also shows that taking up the year in SetUp gave
  // no warning.
  EXPECT_EQ(devices_.warnings, 1);
  auto* message = Context().windows.message->findChild<QLabel*>("messages");
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->text().contains("~p.tmp")) << message->text().toStdString();
}

TEST_F(DisplayWindowTest, EveryControlCarriesItsName) {
  for (DisplayWindow* window : Windows()) {
    for (const char* name : {"Memo", "Label1", "quit", "print", "BitBtn1", "BitBtn2"}) {
      EXPECT_NE(window->findChild<QWidget*>(name), nullptr)
          << window->objectName().toStdString() << " " << name;
    }
    EXPECT_FALSE(window->findChild<QWidget*>("Memo")->accessibleName().isEmpty());
  }
  // The step buttons are looked up apart from the loop, in the two month windows only, one button
  // in each.
  EXPECT_NE(Context().windows.gregorianMonth->findChild<QPushButton*>("up"), nullptr);
  EXPECT_NE(Context().windows.lunarMonth->findChild<QPushButton*>("down"), nullptr);
}

}  // namespace
}  // namespace tavoli::testing
