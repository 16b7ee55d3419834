/*
 * Names and titles the dialog and keeps the context by reference.
 */
#include "desktop/about_box.h"

#include "desktop/desktop_context.h"

namespace tavoli {

TAboutBox::TAboutBox(DesktopContext& context) : context_(context) {
  setObjectName("TAboutBox");
  setWindowTitle("關於");
}

}  // namespace tavoli
