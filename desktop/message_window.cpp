/*
 * Shows refusals in one shared message window, raised above the others.
 */
#include "desktop/message_window.h"

#include "desktop/desktop_context.h"

namespace tavoli {

Twrong::Twrong(DesktopContext& context) : context_(context) {
  setObjectName("Twrong");
  setWindowTitle("錯誤");
}

void Twrong::ShowMessage(const QString& text) {
  (void)text;
  show();
  raise();
}

// show() does not wait for the user, so the caller must itself abandon the refused command.
void Refuse(DesktopContext& context, const QString& text, bool warningSound) {
  context.windows.wrong->ShowMessage(text);
  if (warningSound) context.devices.BeepWarning();
}

}  // namespace tavoli
