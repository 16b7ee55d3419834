/*
 * Names and titles the dialog and keeps the context by reference.
 */
#include "desktop/confirm_print_dialog.h"

#include "desktop/desktop_context.h"

namespace tavoli {

TConfirmPrint::TConfirmPrint(DesktopContext& context) : context_(context) {
  setObjectName("TConfirmPrint");
  setWindowTitle("準備列印");
}

}  // namespace tavoli
