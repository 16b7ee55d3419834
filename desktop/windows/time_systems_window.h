/*
 * Declares a HelpWindow with preset content, so creating one takes only the context.
 */
#pragma once
#include "desktop/windows/help_window.h"

namespace tavoli {

struct DesktopContext;

class TimeSystemsWindow : public HelpWindow {
  Q_OBJECT

 public:
  explicit TimeSystemsWindow(DesktopContext& context);
};

}  // namespace tavoli
