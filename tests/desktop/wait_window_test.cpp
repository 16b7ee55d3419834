/*
 * Watches the two progress bars of the wait window while a year is compiled and its report files
 * are written. A small observer is attached to each bar before the work starts and notes every
 * change of value together with the paintings so far, the window's visibility and the cursor. All
 * the work happens inside one call, so a bar that relied on the event loop for painting would show
 * up as a change without a painting after it. Caption, size and percentage texts are checked
 * separately.
 */
#include <QApplication>
#include <QProgressBar>
#include <QTest>

#include "year_fixture.h"

namespace tavoli::testing {
namespace {

// Counts the paintings of a gauge and notes, at every change of its value, whether the window is
// up and how many paintings there were before.
class GaugeWatch : public QObject {
 public:
  // Hooks in twice: as an event filter, to count paint events, and on valueChanged, to take a
  // record. The gauge must outlive the watch, since the slot goes through the stored pointer.
  explicit GaugeWatch(QProgressBar* gauge) : gauge_(gauge) {
    gauge->installEventFilter(this);
    connect(gauge, &QProgressBar::valueChanged, this, [this](int value) {
      values.push_back(value);
      shownAtChange.push_back(gauge_->window()->isVisible());
      paintsAtChange.push_back(paints);
      const QCursor* cursor = QApplication::overrideCursor();
      hourglassAtChange.push_back(cursor && cursor->shape() == Qt::WaitCursor);
    });
  }
  // Returning false passes the event on, so the gauge still paints itself while it is being
  // counted.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }

  // The four vectors grow together, one entry for each change, so the same index in each belongs
  // to the same change.
  std::vector<int> values;
  std::vector<bool> shownAtChange;
  std::vector<int> paintsAtChange;
  std::vector<bool> hourglassAtChange;
  int paints = 0;

 private:
  QProgressBar* gauge_;
};

using WaitWindowTest = YearFixture;

TEST_F(WaitWindowTest, GaugesFollowTheCompilationAndTheReportFilesPaintedAtEveryStep) {
  QWidget* wait = Context().windows.wait;
  auto* upper = In<QProgressBar>(wait, "Gauge");
  auto* lower = In<QProgressBar>(wait, "Gauge1");
  GaugeWatch compile(upper);
  GaugeWatch files(lower);
  StartWithYear(1998);
  EXPECT_FALSE(wait->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  for (GaugeWatch* watch : {&compile, &files}) {
    ASSERT_GE(watch->values.size(), 10u);
    EXPECT_EQ(watch->values.back(), 100);
    EXPECT_TRUE(std::is_sorted(watch->values.begin(), watch->values.end()));
    for (size_t i = 0; i < watch->values.size(); ++i) {
      EXPECT_TRUE(watch->shownAtChange[i]) << i;
      EXPECT_TRUE(watch->hourglassAtChange[i]) << i;
      // Painted before the next value came: nothing waits for the event loop.
      const int paintsAfter = i + 1 < watch->values.size() ? watch->paintsAtChange[i + 1] : watch->paints;
      // The count must have risen between this change and the next. The last value has no next
      // change, so it is compared with the total at the end.
      EXPECT_GT(paintsAfter, watch->paintsAtChange[i]) << "value " << watch->values[i];
    }
  }
  // 1998 has a leap month: 30 files.
  EXPECT_EQ(files.values.size(), 30u);

  // The next compile starts both gauges from 0 again.
  compile.values.clear();
  Context().windows.mainWindow->OnNextYear();
  ASSERT_FALSE(compile.values.empty());
  // valueChanged comes only when the value differs. The bar stood at 100 after the first year, so
  // going back to 0 is reported and is the first entry.
  EXPECT_EQ(compile.values.front(), 0);
}

TEST_F(WaitWindowTest, HasItsCaptionSizeAndGaugeTexts) {
  QWidget* wait = Context().windows.wait;
  EXPECT_EQ(wait->windowTitle(), "編曆進行中......請稍等");
  EXPECT_EQ(wait->size(), QSize(353, 76));
  EXPECT_TRUE(wait->windowFlags() & Qt::WindowStaysOnTopHint);
  Context().windows.wait->SetCompileProgress(40);
  Context().windows.wait->SetReportProgress(70);
  EXPECT_EQ(In<QProgressBar>(wait, "Gauge")->text(), "40%");
  EXPECT_EQ(In<QProgressBar>(wait, "Gauge1")->text(), "70%");
  EXPECT_EQ(In<QProgressBar>(wait, "Gauge")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

}  // namespace
}  // namespace tavoli::testing
