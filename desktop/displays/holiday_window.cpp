#include "desktop/displays/holiday_window.h"

#include <QPushButton>

#include "almanac/holidays.h"
#include "desktop/displays/colour_memo.h"
#include "desktop/program/desktop_context.h"
#include "desktop/pure/holiday_window_rules.h"
#include "desktop/look/text_lines.h"

namespace tavoli {

Toutholiday::Toutholiday(DesktopContext& context)
    : DisplayWindow(context, {"Toutholiday", "顯示重要節日及假期", 506, 358, 12, 6}) {
  Memo->SetColorRules(HolidayWindowRules());
  quit->setDefault(true);
}

void Toutholiday::LoadReport() { LoadReportFileOrRefuse("~h.tmp"); }

QStringList Toutholiday::PrintedLines() const {
  return ToQStringList(HolidayLinesThroughNewYearsEve(ToTextLines(Lines())));
}

}  // namespace tavoli
