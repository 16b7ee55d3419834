/*
 * Gives HelpWindow its lunar rules text, with a navy view 514 pixels wide.
 */
#include "desktop/windows/lunar_rules_window.h"

#include "desktop/look/colours.h"
#include "desktop/pure/help_texts.h"

namespace tavoli {

LunarRulesWindow::LunarRulesWindow(DesktopContext& context)
    : HelpWindow(context, {"Tlunrule", "農曆制定法則", colours::Navy, 514, LunarRulesText()}) {}

}  // namespace tavoli
