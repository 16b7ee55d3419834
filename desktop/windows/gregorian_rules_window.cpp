/*
 * Hands HelpWindow its name, title, colour and fixed text, and adds no behaviour of its own.
 */
#include "desktop/windows/gregorian_rules_window.h"

#include "desktop/look/colours.h"
#include "desktop/pure/help_texts.h"

namespace tavoli {

GregorianRulesWindow::GregorianRulesWindow(DesktopContext& context)
    : HelpWindow(context, {"Tnewrule", "公曆制定法則", colours::Green, 508, GregorianRulesText()}) {}

}  // namespace tavoli
