#pragma once
// The main window's calendar-file command: the compiled year as an iCalendar file for calendar
// programs, from the almanac's iCalendar writer, written through the safe text writer.
namespace tavoli {

struct DesktopContext;

void ExportCalendarFile(DesktopContext& context);

}  // namespace tavoli
