/*
 * Names and titles the dialog; the context is kept by reference.
 */
#include "desktop/wait_window.h"

#include "desktop/desktop_context.h"

namespace tavoli {

Twait::Twait(DesktopContext& context) : context_(context) {
  setObjectName("Twait");
  setWindowTitle("編曆進行中......請稍等");
}

}  // namespace tavoli
