/*
 * Names and titles a dialog and keeps the reference to its context.
 */
#include "desktop/ganzhi_day_dialog.h"

#include "desktop/desktop_context.h"

namespace tavoli {

Tkcdto::Tkcdto(DesktopContext& context) : context_(context) {
  setObjectName("Tkcdto");
  setWindowTitle("干支日轉換為公/農曆日");
}

}  // namespace tavoli
