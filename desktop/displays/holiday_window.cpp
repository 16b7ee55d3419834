/*
 * Shows the holiday report and prints it up to a line found in the text, where the base class
 * would print a fixed 25 lines.
 */
#include "desktop/displays/holiday_window.h"

#include <QPushButton>

#include "almanac/holidays.h"
#include "almanac/report_files.h"
#include "desktop/context/desktop_context.h"
#include "desktop/displays/colour_memo.h"
#include "desktop/look/text_lines.h"
#include "desktop/pure/holiday_window_rules.h"

namespace tavoli {

HolidayWindow::HolidayWindow(DesktopContext& context)
    : ReportWindow(context, {"Toutholiday", "顯示重要節日及假期", 506, 358, 12, 6}, HolidayFileName) {
  view_->SetColorRules(HolidayWindowRules());
  // Enter leaves the window, as the base class turned autoDefault off for its buttons.
  quitButton_->setDefault(true);
}

QStringList HolidayWindow::PrintedLines() const {
  return ToQStringList(HolidayLinesThroughNewYearsEve(ToTextLines(Lines())));
}

}  // namespace tavoli
