/*
 * A help window built from the context alone; callers supply no layout.
 */
#pragma once
#include "desktop/windows/help_window.h"

namespace tavoli {

struct DesktopContext;

class LunarRulesWindow : public HelpWindow {
  Q_OBJECT

 public:
  explicit LunarRulesWindow(DesktopContext& context);
};

}  // namespace tavoli
