#pragma once
#include "desktop/displays/display_window.h"

namespace tavoli {

// The moon-phase table of the year.
class PhaseTableWindow : public DisplayWindow {
  Q_OBJECT

 public:
  explicit PhaseTableWindow(DesktopContext& context);

  // Loads its report file after every compilation; a file that cannot be read is reported and
  // leaves the view as it was.
  void LoadReport();
};

}  // namespace tavoli
