/*
 * Names and titles the dialog, which keeps a reference to the shared context.
 */
#include "desktop/lunar_month_window.h"

#include "desktop/desktop_context.h"

namespace tavoli {

Toutlunmonth::Toutlunmonth(DesktopContext& context) : context_(context) {
  setObjectName("Toutlunmonth");
  setWindowTitle("顯示農曆月份");
}

}  // namespace tavoli
