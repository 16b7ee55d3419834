/*
 * Writes the compiled year to a calendar file chosen by the user. The year is checked first, then
 * the name is asked for, then the file is checked and written; a failure at either end is told
 * through Refuse, while a cancelled dialog ends quietly.
 */
#include "desktop/windows/calendar_file_export.h"

#include <QFile>
#include <ctime>

#include "almanac/icalendar.h"
#include "almanac/text_file.h"
#include "desktop/context/desktop_context.h"
#include "desktop/context/message_window.h"
#include "desktop/devices/output_file.h"
#include "desktop/look/busy_cursor.h"
#include "desktop/look/text_lines.h"
#include "desktop/windows/main_window.h"

namespace tavoli {

void ExportCalendarFile(DesktopContext& context) {
  const YearAlmanac& almanac = context.values.almanac;
  // A year the file cannot hold is refused before a file name is asked for.
  if (!CalendarFileHoldsYear(almanac.selectedYear)) {
    Refuse(context, ToQString(CalendarFileYearRangeText));
    return;
  }
  const QString fileName = context.devices.AskCalendarFileName(context.windows.mainWindow);
  if (fileName.isEmpty()) return;
  // The lambda gives the check and the write one result. The hourglass ends with it, before any
  // failure message is put up.
  const FileOutcome<> written = [&]() -> FileOutcome<> {
    if (FileOutcome<> checked = CheckOutputFile(fileName); !checked) return checked;
    HourglassCursor hourglass;
    const std::string text = YearCalendarFileText(almanac, CalendarFeeds{}, std::time(nullptr));
    return WriteUtf8Text(QFile::encodeName(fileName).toStdString(), text);
  }();
  if (!written) Refuse(context, QString::fromStdString(written.failure().Message()));
}

}  // namespace tavoli
