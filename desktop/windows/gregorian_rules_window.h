/*
 * A help window built from the context alone; callers supply no layout.
 */
#pragma once
#include "desktop/windows/help_window.h"

namespace tavoli {

struct DesktopContext;

class GregorianRulesWindow : public HelpWindow {
  Q_OBJECT

 public:
  explicit GregorianRulesWindow(DesktopContext& context);
};

}  // namespace tavoli
