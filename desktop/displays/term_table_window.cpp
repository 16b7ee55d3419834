/*
 * Shows the solar-term report in a larger window and view font than the phase table's, quit being
 * the default button. Loading and its failure message are the base class's.
 */
#include "desktop/displays/term_table_window.h"

#include <QPushButton>

#include "almanac/report_files.h"
#include "desktop/displays/colour_memo.h"
#include "desktop/program/desktop_context.h"
#include "desktop/pure/term_table_window_rules.h"

namespace tavoli {

TermTableWindow::TermTableWindow(DesktopContext& context)
    : DisplayWindow(context, {"Toutweather", "顯示廿四節氣日期及時間", 632, 448, 15, 6}) {
  view_->SetColorRules(TermTableWindowRules());
  quitButton_->setDefault(true);
}

void TermTableWindow::LoadReport() { LoadReportFileOrRefuse(TermTableFileName); }

}  // namespace tavoli
