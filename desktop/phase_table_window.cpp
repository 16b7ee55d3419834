#include "desktop/phase_table_window.h"

#include "desktop/desktop_context.h"

namespace tavoli {

Toutphase::Toutphase(DesktopContext& context) : context_(context) {
  setObjectName("Toutphase");
  setWindowTitle("顯示月相日期及時間");
}

void Toutphase::LoadReport() {}

QStringList Toutphase::Lines() const { return {}; }

}  // namespace tavoli
