/*
 * Declares a help window that is constructed from the context alone.
 */
#pragma once
#include "desktop/windows/help_window.h"

namespace tavoli {

struct DesktopContext;

class Tnewrule : public THelpWindow {
  Q_OBJECT

 public:
  explicit Tnewrule(DesktopContext& context);
};

}  // namespace tavoli
