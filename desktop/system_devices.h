#pragma once
// The real devices: the system's sounds, dialogs and printers.
#include "desktop/desktop_devices.h"

namespace tavoli {

class SystemDevices : public DesktopDevices {
 public:
  void BeepWarning() override;
  void BeepInformation() override;
  QString AskSaveFileName(QWidget* parent) override;
  void RunPrinterSetup(QWidget* parent) override;
  std::unique_ptr<PrinterTextDevice> OpenPrinter(int fontPoints, QString& failure) override;
};

}  // namespace tavoli
