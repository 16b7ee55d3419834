/*
 * Names and titles a dialog and keeps its context by reference, so the context must live at least
 * as long.
 */
#include "desktop/gregorian_month_window.h"

#include "desktop/desktop_context.h"

namespace tavoli {

Toutmonth::Toutmonth(DesktopContext& context) : context_(context) {
  setObjectName("Toutmonth");
  setWindowTitle("顯示公曆月份");
}

void Toutmonth::LoadMonth(int month) { (void)month; }

QStringList Toutmonth::Lines() const { return {}; }

}  // namespace tavoli
