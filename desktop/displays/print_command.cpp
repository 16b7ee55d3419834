/*
 * Runs a print job from question to result: the printer is opened, the lines are written in order
 * and the job is closed, and a failure to open or to close reaches the user through one Refuse
 * call.
 */
#include "desktop/displays/print_command.h"

#include "desktop/context/desktop_context.h"
#include "desktop/context/message_window.h"
#include "desktop/devices/printer_text_device.h"
#include "desktop/displays/confirm_print_dialog.h"
#include "desktop/look/busy_cursor.h"

namespace tavoli {

void ConfirmAndPrint(DesktopContext& context, const QStringList& lines, int points) {
  PrintConfirmDialog& confirm = *context.windows.printConfirm;
  if (!confirm.Confirm()) return;
  PrintLines(context, lines, points);
  confirm.ClearConfirmation();
}

bool PrintLines(DesktopContext& context, const QStringList& lines, int points, const std::vector<KeptLines>& kept) {
  Outcome<> printed = Done{};
  {
    // Lives in an inner scope with the device, so both are gone before Refuse shows its message.
    HourglassCursor hourglass;
    Outcome<std::unique_ptr<PrinterTextDevice>> opened = context.devices.OpenPrinter(points);
    if (opened) {
      PrinterTextDevice& printer = **opened;
      auto run = kept.begin();
      for (int i = 0; i < lines.size(); ++i) {
        while (run != kept.end() && run->first < i) ++run;
        if (run != kept.end() && run->first == i) printer.KeepTogether(run->count);
        printer.WriteLine(lines[i]);
      }
      printed = printer.Close();
    } else {
      printed = opened.failure();
    }
  }
  if (printed) return true;
  Refuse(context, QString::fromStdString(printed.failure().message));
  return false;
}

QStringList FirstLinesOf(const QStringList& lines, int count) {
  QStringList first = lines.mid(0, count);
  while (first.size() < count) first << QString();
  return first;
}

}  // namespace tavoli
