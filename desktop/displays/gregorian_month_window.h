#pragma once
#include <QStringList>

#include "desktop/displays/display_window.h"

namespace tavoli {

// The Gregorian month calendars of the year, one month at a time, January again whenever the
// window becomes active.
class GregorianMonthWindow : public DisplayWindow {
  Q_OBJECT

 public:
  explicit GregorianMonthWindow(DesktopContext& context);

  // Loads the month's report file (1..12) into the view; a file that cannot be read is reported
  // and leaves the view and the month as they were.
  void LoadMonth(int month);
  // As LoadMonth (month 1..12), the failure given back instead of shown.
  Outcome<> LoadMonthFile(int month);
  int Month() const { return month_; }

 protected:
  void Activated() override;
  void OnQuit() override;

 private:
  void ShowFirstMonth();
  void OnPreviousMonth();
  void OnNextMonth();

  QPushButton* previousButton_ = nullptr;
  QPushButton* nextButton_ = nullptr;
  int month_ = 1;
};

}  // namespace tavoli
