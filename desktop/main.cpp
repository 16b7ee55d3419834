#include <QApplication>

#include "desktop/desktop_program.h"
#include "desktop/system_devices.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName("Tavoli(視窗95版)");
  tavoli::SystemDevices devices;
  tavoli::DesktopProgram program(devices, "");
  program.Start();
  return app.exec();
}
