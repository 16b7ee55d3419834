/*
 * Passes the solar-term file and a layout to ReportWindow, which does the loading, then sets the
 * view's colour rules and makes quit the default button.
 */
#include "desktop/displays/term_table_window.h"

#include <QPushButton>

#include "almanac/report_files.h"
#include "desktop/context/desktop_context.h"
#include "desktop/displays/colour_memo.h"
#include "desktop/pure/term_table_window_rules.h"

namespace tavoli {

TermTableWindow::TermTableWindow(DesktopContext& context)
    : ReportWindow(context, {"Toutweather", "顯示廿四節氣日期及時間", 632, 448, 15, 6}, TermTableFileName) {
  view_->SetColorRules(TermTableWindowRules());
  quitButton_->setDefault(true);
}

}  // namespace tavoli
