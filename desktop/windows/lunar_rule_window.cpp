/*
 * Gives the base class a fixed name, caption, navy colour, width and lunar rules text.
 */
#include "desktop/windows/lunar_rule_window.h"

#include "desktop/look/colours.h"
#include "desktop/pure/help_texts.h"

namespace tavoli {

Tlunrule::Tlunrule(DesktopContext& context)
    : THelpWindow(context, {"Tlunrule", "農曆制定法則", colours::Navy, 514, LunarRulesText()}) {}

}  // namespace tavoli
