#include <QApplication>
#include <QMessageBox>
#include <memory>

#include "desktop/context/program_end.h"
#include "desktop/context/report_directory.h"
#include "desktop/context/termination_signals.h"
#include "desktop/devices/save_file_dialog.h"
#include "desktop/devices/system_devices.h"
#include "desktop/look/program_icon.h"
#include "desktop/program/desktop_program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Qt's own dialogs speak the program's language, whatever the user's locale.
  tavoli::LoadQtChineseTranslations();
  // Nothing kept between runs, not even the settings of Qt's dialogs.
  tavoli::KeepNoQtSettings();
  // The application's title for the desktop's task bar and menus; not a display name, which Qt
  // would append to every window's caption.
  QApplication::setApplicationName("Tavoli(視窗95版)");
  QGuiApplication::setDesktopFileName("tavoliw");
  QApplication::setWindowIcon(QIcon(tavoli::ProgramIcon(32)));
  // Every way out is an explicit one that deletes the report files first.
  QApplication::setQuitOnLastWindowClosed(false);

  tavoli::PrivateReportDirectory reportDirectory;
  if (!reportDirectory.ok()) {
    QMessageBox::critical(nullptr, "錯誤", QString::fromStdString(reportDirectory.Failure()));
    return 1;
  }
  tavoli::SystemDevices devices;
  int status = 0;
  {
    std::unique_ptr<tavoli::DesktopProgram> program;
    // Set up before the windows, so that a signal during their creation waits for the event loop.
    tavoli::TerminationSignals terminationSignals([&program] {
      if (program) tavoli::LeaveProgram(program->Context());
    });
    program = std::make_unique<tavoli::DesktopProgram>(devices, reportDirectory);
    program->Start();
    status = app.exec();
  }
  reportDirectory.Remove();
  return status;
}
