/*
 * Fills a HelpWindow with the time systems text; construction is all that happens here.
 */
#include "desktop/windows/time_systems_window.h"

#include "desktop/look/colours.h"
#include "desktop/pure/help_texts.h"

namespace tavoli {

TimeSystemsWindow::TimeSystemsWindow(DesktopContext& context)
    : HelpWindow(context, {"Ttimerule", "時間系統", colours::Purple, 508, TimeSystemsText()}) {}

}  // namespace tavoli
