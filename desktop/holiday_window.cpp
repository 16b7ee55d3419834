#include "desktop/holiday_window.h"

#include <QPushButton>

#include "almanac/holidays.h"
#include "desktop/desktop_context.h"

namespace tavoli {

Toutholiday::Toutholiday(DesktopContext& context)
    : DisplayWindow(context, {"Toutholiday", "顯示重要節日及假期", 506, 358, 12, 6}) {
  // TODO(merge): Memo->SetColorRules(HolidayWindowRules());
  quit->setDefault(true);
}

void Toutholiday::LoadReport() { LoadReportFileOrRefuse("~h.tmp"); }

QStringList Toutholiday::PrintedLines() const {
  TextLines lines;
  for (const QString& line : Lines()) lines.push_back(line.toStdString());
  QStringList printed;
  for (const std::string& line : HolidayLinesThroughNewYearsEve(lines))
    printed << QString::fromStdString(line);
  return printed;
}

}  // namespace tavoli
