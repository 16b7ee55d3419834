/*
 * Carries out the windows' requests with Qt: beeps, file dialogs, the printer setup and opening
 * the printer. The print destination lives in chosenQueue_ and chosenPrinter_. A named queue comes
 * first, then the printer that was set up, and with neither the system's default printer is looked
 * up when OpenPrinter runs. A method that makes a new choice of one kind therefore clears the
 * other.
 */
#include "desktop/devices/system_devices.h"

#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>

#include "desktop/devices/printer_setup_dialog.h"
#include "desktop/devices/printer_text_device.h"
#include "desktop/devices/save_file_dialog.h"

namespace tavoli {

namespace {

std::unique_ptr<QPrinter> NewPrinter() { return std::make_unique<QPrinter>(QPrinter::HighResolution); }

// An empty string stands for a cancelled dialog or one accepted with no file.
QString AskFileName(SaveTextFileDialog& dialog) {
  dialog.selectFile(QString());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

SystemDevices::SystemDevices() = default;
SystemDevices::~SystemDevices() = default;

void SystemDevices::BeepWarning() { QApplication::beep(); }
void SystemDevices::BeepInformation() { QApplication::beep(); }

QString SystemDevices::AskSaveFileName(QWidget* parent) {
  SaveTextFileDialog dialog(parent, "輸出全年資料到檔案", "文字檔 (*.txt)", "txt");
  return AskFileName(dialog);
}

QString SystemDevices::AskCalendarFileName(QWidget* parent) {
  SaveTextFileDialog dialog(parent, CalendarFileItemText, "iCalendar 檔案 (*.ics)", "ics");
  return AskFileName(dialog);
}

void SystemDevices::RunPrinterSetup(QWidget* parent) {
  // The dialog changes its printer only on "OK", so a cancelled one leaves the earlier choice.
  std::unique_ptr<QPrinter> fresh;
  // Reusing the earlier printer lets the dialog open with its settings. A new one is made when
  // none is held, as after ChoosePrintQueue.
  QPrinter* printer = chosenPrinter_.get();
  if (!printer) {
    fresh = NewPrinter();
    printer = fresh.get();
  }
  PrinterSetupDialog dialog(printer, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  if (fresh) chosenPrinter_ = std::move(fresh);
  // Without this the queue would still win in OpenPrinter over the printer just set up.
  chosenQueue_.clear();
}

QString SystemDevices::ChosenPrintFile() const {
  return chosenQueue_.isEmpty() && chosenPrinter_ ? PrintTargetOf(*chosenPrinter_).file : QString();
}

QString SystemDevices::ChosenPrinterName() const {
  if (!chosenQueue_.isEmpty()) return chosenQueue_;
  return chosenPrinter_ ? PrintTargetOf(*chosenPrinter_).queue : QString();
}

void SystemDevices::ChoosePdfFile(const QString& path) {
  chosenPrinter_ = NewPrinter();
  chosenPrinter_->setOutputFormat(QPrinter::PdfFormat);
  chosenPrinter_->setOutputFileName(path);
  chosenQueue_.clear();
}

void SystemDevices::ChoosePrintQueue(const QString& name) {
  // An empty name leaves both members unset, which means the default printer again.
  chosenQueue_ = name;
  chosenPrinter_.reset();
}

Outcome<std::unique_ptr<PrinterTextDevice>> SystemDevices::OpenPrinter(int fontPoints) {
  if (!chosenQueue_.isEmpty()) {
    // Only the queue is known here, so the job takes PrintTarget's defaults: one copy, not
    // collated, A4 portrait.
    PrintTarget target;
    target.queue = chosenQueue_;
    return OpenPrinterTextDevice(target, fontPoints);
  }
  QPrinter* printer = chosenPrinter_.get();
  if (!printer) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      return Failure{QPrinterInfo::availablePrinterNames().isEmpty() ? "無法列印：系統沒有任何印表機"
                                                                     : "無法列印：系統沒有設定預設印表機"};
    }
    // The default printer's settings as they are now; every job is drawn afresh.
    const QPrinter defaultPrinter(info, QPrinter::HighResolution);
    return OpenPrinterTextDevice(PrintTargetOf(defaultPrinter), fontPoints);
  }
  return OpenPrinterTextDevice(PrintTargetOf(*printer), fontPoints);
}

}  // namespace tavoli
