/*
 * Sets up the dialog's name and title without giving it a parent.
 */
#include "desktop/lunar_to_solar_dialog.h"

#include "desktop/desktop_context.h"

namespace tavoli {

Tltos::Tltos(DesktopContext& context) : context_(context) {
  setObjectName("Tltos");
  setWindowTitle("農曆日轉換為公曆日");
}

}  // namespace tavoli
