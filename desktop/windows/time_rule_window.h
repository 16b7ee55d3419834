/*
 * Declares a THelpWindow with preset content, so creating one takes only the context.
 */
#pragma once
#include "desktop/windows/help_window.h"

namespace tavoli {

struct DesktopContext;

class Ttimerule : public THelpWindow {
  Q_OBJECT

 public:
  explicit Ttimerule(DesktopContext& context);
};

}  // namespace tavoli
