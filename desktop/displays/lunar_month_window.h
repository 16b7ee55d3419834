#pragma once
#include "desktop/displays/display_window.h"

namespace tavoli {

// The lunar month calendars of the lunar year that begins in the selected year, one month at a
// time in the order of the year's month list, 正月 again whenever the window becomes active.
class Toutlunmonth : public DisplayWindow {
  Q_OBJECT

 public:
  explicit Toutlunmonth(DesktopContext& context);

  // The index into the compiled year's month list of the month shown.
  int LunarMonthPosition() const { return lunarMonthPosition_; }

 protected:
  void Activated() override;
  void quitClick() override;

 private:
  void start();
  void upClick();
  void downClick();
  // Loads the file of the month at position; the view, the position and the buttons stay as they
  // were when it cannot be read.
  void ShowPosition(int position);

  QPushButton* up = nullptr;
  QPushButton* down = nullptr;
  int lunarMonthPosition_ = 0;
};

}  // namespace tavoli
