/*
 * Both warnings sound the same application beep. Asking for a file name shows no dialog and gives
 * an empty string; opening a printer gives null and sets failure.
 */
#include "desktop/system_devices.h"

#include <QApplication>

#include "desktop/printer_text_device.h"

namespace tavoli {

void SystemDevices::BeepWarning() { QApplication::beep(); }
void SystemDevices::BeepInformation() { QApplication::beep(); }
QString SystemDevices::AskSaveFileName(QWidget* parent) {
  (void)parent;
  return {};
}
void SystemDevices::RunPrinterSetup(QWidget* parent) { (void)parent; }
std::unique_ptr<PrinterTextDevice> SystemDevices::OpenPrinter(int fontPoints, QString& failure) {
  (void)fontPoints;
  failure = "no printer";
  return nullptr;
}

}  // namespace tavoli
