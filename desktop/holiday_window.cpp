/*
 * Shows the holiday report in the view inherited from DisplayWindow, quit being the default
 * button.
 */
#include "desktop/holiday_window.h"

#include <QPushButton>

#include "almanac/holidays.h"
#include "desktop/colour_memo.h"
#include "desktop/desktop_context.h"
#include "desktop/pure/holiday_window_rules.h"

namespace tavoli {

Toutholiday::Toutholiday(DesktopContext& context)
    : DisplayWindow(context, {"Toutholiday", "顯示重要節日及假期", 506, 358, 12, 6}) {
  Memo->SetColorRules(HolidayWindowRules());
  quit->setDefault(true);
}

void Toutholiday::LoadReport() { LoadReportFileOrRefuse("~h.tmp"); }

QStringList Toutholiday::PrintedLines() const {
  // The rule works on std::string lines, so the view's lines are converted to UTF-8, cut, and
  // converted back for printing.
  TextLines lines;
  for (const QString& line : Lines()) lines.push_back(line.toStdString());
  QStringList printed;
  for (const std::string& line : HolidayLinesThroughNewYearsEve(lines))
    printed << QString::fromStdString(line);
  return printed;
}

}  // namespace tavoli
