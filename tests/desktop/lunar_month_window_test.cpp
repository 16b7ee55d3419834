// The lunar month window of 1998: the months of the lunar year 戊寅 with the leap fifth month.
#include "desktop/displays/lunar_month_window.h"

#include <QPushButton>

#include "almanac/month_reports.h"
#include "almanac/report_files.h"
#include "almanac/year_almanac.h"
#include "desktop_fixture.h"
#include "desktop_year.h"

namespace tavoli::testing {
namespace {

// Compares the window with the lunar month files of the compiled year. Months are named by code,
// and a leap month has a code of its own, so the order of stepping is not simply 1 to 12.
class LunarMonthWindowTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    TakeUpCompiledYear(Context(), 1998);
    window = Context().windows.lunarMonth;
    up = window->findChild<QPushButton*>("up");
    down = window->findChild<QPushButton*>("down");
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
  }
  QStringList File(int code) { return ReadReport(Context(), LunarMonthFileName(code)); }

  LunarMonthWindow* window = nullptr;
  QPushButton* up = nullptr;
  QPushButton* down = nullptr;
};

TEST_F(LunarMonthWindowTest, Runs1998From正月Through閏五月To十二月) {
  // The leap fifth month has code 105, 100 more than the month it follows, and stands between 5
  // and 6. That makes 13 months in stepping order.
  const std::vector<int> codes{1, 2, 3, 4, 5, 105, 6, 7, 8, 9, 10, 11, 12};
  window->show();
  EXPECT_EQ(window->Lines(), File(1));
  EXPECT_EQ(window->MonthCode(), codes.front());
  EXPECT_FALSE(up->isEnabled());
  for (size_t i = 1; i < codes.size(); ++i) {
    // A click on a disabled button does nothing, so the test stops here with the code it was stuck
    // at instead of reporting wrong lines for the remaining months.
    ASSERT_TRUE(down->isEnabled()) << codes[i - 1];
    down->click();
    EXPECT_EQ(window->Lines(), File(codes[i])) << codes[i];
    EXPECT_TRUE(up->isEnabled());
  }
  EXPECT_FALSE(down->isEnabled()) << "十二月 is the last month of the lunar year";
  EXPECT_TRUE(window->Lines().join('\n').contains("十二月"));
  // The index is unsigned, so the test and the decrement are joined: it starts at 12, the body
  // sees 11 down to 0, and the loop ends before a wrapped value could be used.
  for (size_t i = codes.size() - 1; i-- > 0;) {
    up->click();
    EXPECT_EQ(window->Lines(), File(codes[i])) << codes[i];
  }
  EXPECT_FALSE(up->isEnabled());
  EXPECT_TRUE(down->isEnabled());
}

TEST_F(LunarMonthWindowTest, StepsThroughTheMonthsOfOtherLunarYears) {
  // A common year, a leap fourth month, the leap eleventh month of 2033, the range's ends.
  for (int year : {2000, 2001, 2033, -103, 4000}) {
    SCOPED_TRACE(year);
    // This has to come before the next year is taken up, because the almanac passed here must
    // still be the one the existing files belong to.
    DeleteReportFiles(Context().values.almanac, ReportDirectory());
    TakeUpCompiledYear(Context(), year);
    // The codes come from the almanac just compiled, so the loop follows a leap month wherever the
    // year has one, and its length varies with the year.
    const std::vector<int> codes = LunarYearMonthCodes(Context().values.almanac);
    window->show();
    EXPECT_EQ(window->Lines(), File(codes.front()));
    for (size_t i = 1; i < codes.size(); ++i) {
      ASSERT_TRUE(down->isEnabled()) << codes[i - 1];
      down->click();
      EXPECT_EQ(window->Lines(), File(codes[i])) << codes[i];
    }
    EXPECT_FALSE(down->isEnabled());
    // Hidden here so that the next round's show() is a new showing, which must begin at that
    // year's first month.
    window->hide();
  }
}

TEST_F(LunarMonthWindowTest, Shows正月AgainWhenActivatedAgain) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // Starting at 1, five clicks pass 2, 3, 4 and 5 and end on the leap month 105.
  for (int i = 0; i < 5; ++i) down->click();
  ASSERT_EQ(window->Lines(), File(105));
  // The term table takes the activation away, so that activating the month window again is a real
  // change and triggers the return to the first month.
  Context().windows.termTable->show();
  Context().windows.termTable->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Context().windows.termTable));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(window->Lines(), File(1));
  EXPECT_FALSE(up->isEnabled());
  EXPECT_TRUE(down->isEnabled());
}

}  // namespace
}  // namespace tavoli::testing
