/*
 * Names and titles the dialog; the context is kept by reference.
 */
#include "desktop/solar_to_lunar_dialog.h"

#include "desktop/desktop_context.h"

namespace tavoli {

Tstol::Tstol(DesktopContext& context) : context_(context) {
  setObjectName("Tstol");
  setWindowTitle("公曆日轉換為農曆日");
}

}  // namespace tavoli
