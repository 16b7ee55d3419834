/*
 * Runs the program from start-up to exit status: it makes the report directory, gives up with
 * status 1 if that fails, and otherwise stays in the event loop until told to leave.
 */
#include <QApplication>
#include <QMessageBox>

#include "desktop/desktop_program.h"
#include "desktop/program_end.h"
#include "desktop/program_icon.h"
#include "desktop/report_directory.h"
#include "desktop/system_devices.h"
#include "desktop/termination_signals.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName("Tavoli(視窗95版)");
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
    // This inner scope destroys the signal handler first, as its lambda refers to program, and
    // then the windows, all before the report directory is removed.
    tavoli::DesktopProgram program(devices, reportDirectory.Path());
    tavoli::TerminationSignals terminationSignals([&program] { tavoli::LeaveProgram(program.Context()); });
    program.Start();
    status = app.exec();
  }
  reportDirectory.Remove();
  return status;
}
