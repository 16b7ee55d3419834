#pragma once
// The real devices: the system's sounds, dialogs and printers.
#include <memory>

#include "desktop/devices/desktop_devices.h"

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
  QString ChosenPrintFile() const override;
  QString ChosenPrinterName() const override;
  Outcome<std::unique_ptr<PrinterTextDevice>> OpenPrinter(int fontPoints) override;

  // As choosing "print to file" in the setup dialog: later prints go into this PDF file.
  void ChoosePdfFile(const QString& path);
  // As choosing the printer of this name in the setup dialog.
  void ChoosePrintQueue(const QString& name);

 private:
  // Null until the setup dialog chose one: each print then goes to the system's default printer.
  // Only the settings of the jobs; never painted on.
  std::unique_ptr<QPrinter> chosenPrinter_;
  // A queue chosen by name, which takes the place of the printer above.
  QString chosenQueue_;
};

}  // namespace tavoli
