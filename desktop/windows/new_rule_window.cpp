/*
 * Gives the base class a fixed name, caption, green colour, width and Gregorian rules text.
 */
#include "desktop/windows/new_rule_window.h"

#include "desktop/look/colours.h"
#include "desktop/pure/help_texts.h"

namespace tavoli {

Tnewrule::Tnewrule(DesktopContext& context)
    : THelpWindow(context, {"Tnewrule", "公曆制定法則", colours::Green, 508, GregorianRulesText()}) {}

}  // namespace tavoli
