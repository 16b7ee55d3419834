#pragma once
#include "desktop/displays/display_window.h"

namespace tavoli {

// The holidays and festivals of the year; its print ends with the 小除夕 line.
class HolidayWindow : public DisplayWindow {
  Q_OBJECT

 public:
  explicit HolidayWindow(DesktopContext& context);

  // Loads its report file after every compilation; a file that cannot be read is reported and
  // leaves the view as it was.
  void LoadReport();

 protected:
  QStringList PrintedLines() const override;
};

}  // namespace tavoli
