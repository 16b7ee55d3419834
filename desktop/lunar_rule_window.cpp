/*
 * Sets the dialog's object name and caption; it has no parent widget.
 */
#include "desktop/lunar_rule_window.h"

#include "desktop/desktop_context.h"

namespace tavoli {

Tlunrule::Tlunrule(DesktopContext& context) : context_(context) {
  setObjectName("Tlunrule");
  setWindowTitle("農曆制定法則");
}

}  // namespace tavoli
