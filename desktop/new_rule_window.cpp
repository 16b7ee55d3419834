/*
 * Gives the dialog its object name and caption, and stores the context.
 */
#include "desktop/new_rule_window.h"

#include "desktop/desktop_context.h"

namespace tavoli {

Tnewrule::Tnewrule(DesktopContext& context) : context_(context) {
  setObjectName("Tnewrule");
  setWindowTitle("公曆制定法則");
}

}  // namespace tavoli
