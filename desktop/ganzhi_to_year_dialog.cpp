/*
 * Gives a dialog its object name and title and stores its context reference.
 */
#include "desktop/ganzhi_to_year_dialog.h"

#include "desktop/desktop_context.h"

namespace tavoli {

Tkcyto::Tkcyto(DesktopContext& context) : context_(context) {
  setObjectName("Tkcyto");
  setWindowTitle("干支年轉換為公曆年");
}

}  // namespace tavoli
