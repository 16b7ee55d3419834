/*
 * Names and titles the dialog; the context is kept by reference.
 */
#include "desktop/time_rule_window.h"

#include "desktop/desktop_context.h"

namespace tavoli {

Ttimerule::Ttimerule(DesktopContext& context) : context_(context) {
  setObjectName("Ttimerule");
  setWindowTitle("時間系統");
}

}  // namespace tavoli
