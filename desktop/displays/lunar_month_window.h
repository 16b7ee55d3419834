#pragma once
#include "desktop/displays/display_window.h"

namespace tavoli {

// The lunar month calendars of the lunar year that begins in the selected year, one month at a
// time in the order of its months (the leap month after the regular one of its number), 正月 again
// whenever the window becomes active.
class LunarMonthWindow : public DisplayWindow {
  Q_OBJECT

 public:
  explicit LunarMonthWindow(DesktopContext& context);

  // The month code of the month shown.
  int MonthCode() const { return monthCode_; }

 protected:
  void Activated() override;
  void OnQuit() override;

 private:
  void ShowFirstMonth();
  void OnPreviousMonth();
  void OnNextMonth();
  int FirstMonthCode() const;
  // Loads the month's file; the view, the month and the buttons stay as they were when it cannot
  // be read.
  void ShowMonth(int code);

  QPushButton* previousButton_ = nullptr;
  QPushButton* nextButton_ = nullptr;
  int monthCode_ = 0;
};

}  // namespace tavoli
