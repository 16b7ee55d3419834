#pragma once
#include "desktop/displays/report_window.h"

namespace tavoli {

// The holidays and festivals of the year; its print ends with the 小除夕 line.
class HolidayWindow : public ReportWindow {
  Q_OBJECT

 public:
  explicit HolidayWindow(DesktopContext& context);

 protected:
  QStringList PrintedLines() const override;
};

}  // namespace tavoli
