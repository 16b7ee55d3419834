/*
 * Declares a help window that is constructed from the context alone.
 */
#pragma once
#include "desktop/windows/help_window.h"

namespace tavoli {

struct DesktopContext;

class Tlunrule : public THelpWindow {
  Q_OBJECT

 public:
  explicit Tlunrule(DesktopContext& context);
};

}  // namespace tavoli
