#pragma once
// The real devices: the system's sounds, dialogs and printers.
#include <memory>

#include "desktop/program/desktop_devices.h"

class QPrinter;

namespace tavoli {

class SystemDevices : public DesktopDevices {
 public:
  SystemDevices();
  ~SystemDevices() override;

  void BeepWarning() override;
  void BeepInformation() override;
  QString AskSaveFileName(QWidget* parent) override;
  QString AskCalendarFileName(QWidget* parent) override;
  void RunPrinterSetup(QWidget* parent) override;
  std::unique_ptr<PrinterTextDevice> OpenPrinter(int fontPoints, QString& failure) override;

  // As choosing "print to file" in the setup dialog: later prints go into this PDF file.
  void ChoosePdfFile(const QString& path);

 private:
  // Null until the setup dialog chose one: each print then goes to the system's default printer.
  std::unique_ptr<QPrinter> chosenPrinter_;
  // The default printer of the job in progress.
  std::unique_ptr<QPrinter> defaultPrinter_;
};

}  // namespace tavoli
