/*
 * Names and titles the window; the context is kept by reference.
 */
#include "desktop/start_window.h"

#include "desktop/desktop_context.h"

namespace tavoli {

TStartMenu::TStartMenu(DesktopContext& context) : context_(context) {
  setObjectName("TStartMenu");
  setWindowTitle("Tavoli");
}

}  // namespace tavoli
