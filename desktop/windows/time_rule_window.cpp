/*
 * Passes a fixed name, colour and text to THelpWindow, which does everything else.
 */
#include "desktop/windows/time_rule_window.h"

#include "desktop/look/colours.h"
#include "desktop/pure/help_texts.h"

namespace tavoli {

Ttimerule::Ttimerule(DesktopContext& context)
    : THelpWindow(context, {"Ttimerule", "時間系統", colours::Purple, 508, TimeSystemsText()}) {}

}  // namespace tavoli
