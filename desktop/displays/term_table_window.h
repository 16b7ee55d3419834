#pragma once
#include "desktop/displays/display_window.h"

namespace tavoli {

// The solar-term table of the year.
class TermTableWindow : public DisplayWindow {
  Q_OBJECT

 public:
  explicit TermTableWindow(DesktopContext& context);

  // Loads its report file after every compilation; a file that cannot be read is reported and
  // leaves the view as it was.
  void LoadReport();
};

}  // namespace tavoli
