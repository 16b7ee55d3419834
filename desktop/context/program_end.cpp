#include "desktop/context/program_end.h"

#include <QCoreApplication>

#include "almanac/report_files.h"
#include "desktop/context/desktop_context.h"

namespace tavoli {

void LeaveProgram(DesktopContext& context) {
  context.values.reportFilesMeant = false;
  DeleteReportFiles(context.values.almanac, context.reportDirectory.Handle());
  // exit() rather than quit(): quit() would first ask every window to close, and closing a window
  // leads back here.
  QCoreApplication::exit(0);
}

}  // namespace tavoli
