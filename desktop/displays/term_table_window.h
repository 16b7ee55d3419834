#pragma once
#include "desktop/displays/report_window.h"

namespace tavoli {

// The solar-term table of the year.
class TermTableWindow : public ReportWindow {
  Q_OBJECT

 public:
  explicit TermTableWindow(DesktopContext& context);
};

}  // namespace tavoli
