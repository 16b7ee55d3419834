#pragma once
// The main window's calendar-file command: the compiled year as an iCalendar file for calendar
// programs, from the almanac's iCalendar writer, written through the safe text writer.
#include <QString>

namespace tavoli {

struct DesktopContext;

// The menu item's caption, and its save dialog's title.
inline const QString CalendarFileItemText = QStringLiteral("輸出全年日曆到 iCalendar 檔案");

void ExportCalendarFile(DesktopContext& context);

}  // namespace tavoli
