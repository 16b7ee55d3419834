/*
 * Names and titles an otherwise plain dialog and keeps the caller's context.
 */
#include "desktop/year_to_ganzhi_dialog.h"

#include "desktop/desktop_context.h"

namespace tavoli {

Tytokcy::Tytokcy(DesktopContext& context) : context_(context) {
  setObjectName("Tytokcy");
  setWindowTitle("公曆年轉換為干支年");
}

}  // namespace tavoli
