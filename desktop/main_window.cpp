/*
 * Sets up the main window's name and caption. The window has no parent, so its creator must also
 * delete it.
 */
#include "desktop/main_window.h"

#include "desktop/desktop_context.h"

namespace tavoli {

TFirstMenu::TFirstMenu(DesktopContext& context) : context_(context) {
  setObjectName("TFirstMenu");
  setWindowTitle("Tavoli (視窗 1.0 版)");
}

void TFirstMenu::TakeUpYear() {}

QStringList TFirstMenu::MonthListLines() const { return {}; }

QString TFirstMenu::PrinterFontSizeText() const { return "9"; }

}  // namespace tavoli
