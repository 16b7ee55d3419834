#include "desktop/holiday_window.h"

#include "desktop/desktop_context.h"

namespace tavoli {

Toutholiday::Toutholiday(DesktopContext& context) : context_(context) {
  setObjectName("Toutholiday");
  setWindowTitle("顯示重要節日及假期");
}

void Toutholiday::LoadReport() {}

QStringList Toutholiday::Lines() const { return {}; }

}  // namespace tavoli
