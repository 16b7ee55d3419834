#pragma once
// What the windows ask of the desktop beside drawing: sounds, the save and printer-setup dialogs
// and the printer. Tests put a recording fake in its place, so nothing waits for a person.
#include <QString>
#include <memory>

#include "system/outcome.h"

class QWidget;

namespace tavoli {

class PrinterTextDevice;

// The calendar file's menu item caption, which its save dialog takes as its title.
inline const QString CalendarFileItemText = QStringLiteral("輸出全年日曆到 iCalendar 檔案");

class DesktopDevices {
 public:
  virtual ~DesktopDevices() = default;
  virtual void BeepWarning() = 0;
  virtual void BeepInformation() = 0;
  // The save dialog of the whole-year export ("文字檔 (*.txt)", default extension txt, asks
  // before overwriting, needs an existing directory); empty when the user cancelled.
  virtual QString AskSaveFileName(QWidget* parent) = 0;
  // The save dialog of the calendar file ("iCalendar 檔案 (*.ics)", default extension ics, the same
  // checks); empty when the user cancelled.
  virtual QString AskCalendarFileName(QWidget* parent) = 0;
  // The printer-setup dialog; the printer chosen there is the one printed on afterwards.
  virtual void RunPrinterSetup(QWidget* parent) = 0;
  // Where the next print goes, as the setup dialog chose it: a PDF file, or a printer by its
  // name; both empty while the default printer is the one.
  virtual QString ChosenPrintFile() const { return {}; }
  virtual QString ChosenPrinterName() const { return {}; }
  // The chosen (at first the default) printer opened as a text device, or the failure (naming the
  // printer).
  virtual Outcome<std::unique_ptr<PrinterTextDevice>> OpenPrinter(int fontPoints) = 0;
};

}  // namespace tavoli
