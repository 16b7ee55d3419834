#pragma once
#include "desktop/displays/display_window.h"

namespace tavoli {

// The lunar month calendars of the lunar year that begins in the selected year, one month at a
// time in the order of the year's month list, 正月 again whenever the window becomes active.
class LunarMonthWindow : public DisplayWindow {
  Q_OBJECT

 public:
  explicit LunarMonthWindow(DesktopContext& context);

  // The index into the compiled year's month list of the month shown.
  int LunarMonthPosition() const { return lunarMonthPosition_; }

 protected:
  void Activated() override;
  void OnQuit() override;

 private:
  void ShowFirstMonth();
  void OnPreviousMonth();
  void OnNextMonth();
  // Loads the file of the month at position; the view, the position and the buttons stay as they
  // were when it cannot be read.
  void ShowPosition(int position);

  QPushButton* previousButton_ = nullptr;
  QPushButton* nextButton_ = nullptr;
  int lunarMonthPosition_ = 0;
};

}  // namespace tavoli
