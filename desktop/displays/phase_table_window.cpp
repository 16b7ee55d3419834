/*
 * Hands the base class a layout and the phase table's file name, then gives the view its colour
 * rules; loading and year changes stay with ReportWindow.
 */
#include "desktop/displays/phase_table_window.h"

#include <QPushButton>

#include "almanac/report_files.h"
#include "desktop/context/desktop_context.h"
#include "desktop/displays/colour_memo.h"
#include "desktop/pure/phase_table_window_rules.h"

namespace tavoli {

PhaseTableWindow::PhaseTableWindow(DesktopContext& context)
    : ReportWindow(context, {"Toutphase", "顯示月相日期及時間", 506, 358, 12, 6}, PhaseTableFileName) {
  view_->SetColorRules(PhaseTableWindowRules());
  quitButton_->setDefault(true);
}

}  // namespace tavoli
