/*
 * Names and titles the window and keeps the context by reference; Lines gives an empty list.
 */
#include "desktop/term_table_window.h"

#include "desktop/desktop_context.h"

namespace tavoli {

Toutweather::Toutweather(DesktopContext& context) : context_(context) {
  setObjectName("Toutweather");
  setWindowTitle("顯示廿四節氣日期及時間");
}

void Toutweather::LoadReport() {}

QStringList Toutweather::Lines() const { return {}; }

}  // namespace tavoli
