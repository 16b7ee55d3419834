/*
 * Carries a print job from the question to the failure message, opening the printer through the
 * context's devices.
 */
#include "desktop/displays/print_command.h"

#include "desktop/displays/confirm_print_dialog.h"
#include "desktop/displays/printer_text_device.h"
#include "desktop/look/busy_cursor.h"
#include "desktop/program/desktop_context.h"
#include "desktop/windows/message_window.h"

namespace tavoli {

void ConfirmAndPrint(DesktopContext& context, const QStringList& lines, int points) {
  PrintConfirmDialog& confirm = *context.windows.printConfirm;
  if (!confirm.Confirm()) return;
  PrintLines(context, lines, points);
  // Cleared after a failed job too, since PrintLines has already shown the reason.
  confirm.ClearConfirmation();
}

bool PrintLines(DesktopContext& context, const QStringList& lines, int points) {
  QString failure;
  {
    // The inner scope ends the hourglass and frees the printer before the message window opens.
    HourglassCursor hourglass;
    std::unique_ptr<PrinterTextDevice> printer = context.devices.OpenPrinter(points, failure);
    if (printer) {
      for (const QString& line : lines) printer->WriteLine(line);
      if (printer->Close(failure)) return true;
    }
  }
  Refuse(context, failure);
  return false;
}

QStringList FirstLinesOf(const QStringList& lines, int count) {
  // mid gives fewer lines when the list is short: 3 lines with count 25 are followed by 22 empty
  // ones.
  QStringList first = lines.mid(0, count);
  while (first.size() < count) first << QString();
  return first;
}

}  // namespace tavoli
