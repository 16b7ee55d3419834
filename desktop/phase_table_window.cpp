/*
 * Sets up the phase report window, in which Enter presses quit, and fills it from ~p.tmp on
 * request.
 */
#include "desktop/phase_table_window.h"

#include <QPushButton>

#include "desktop/desktop_context.h"

namespace tavoli {

Toutphase::Toutphase(DesktopContext& context)
    : DisplayWindow(context, {"Toutphase", "顯示月相日期及時間", 506, 358, 12, 6}) {
  // TODO(merge): Memo->SetColorRules(PhaseTableWindowRules());
  quit->setDefault(true);
}

void Toutphase::LoadReport() { LoadReportFileOrRefuse("~p.tmp"); }

}  // namespace tavoli
