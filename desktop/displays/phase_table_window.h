#pragma once
#include "desktop/displays/report_window.h"

namespace tavoli {

// The moon-phase table of the year.
class PhaseTableWindow : public ReportWindow {
  Q_OBJECT

 public:
  explicit PhaseTableWindow(DesktopContext& context);
};

}  // namespace tavoli
