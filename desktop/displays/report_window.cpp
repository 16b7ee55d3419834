/*
 * Reloads one report file on request or when the year changes.
 */
#include "desktop/displays/report_window.h"

namespace tavoli {

// Keeps the name as a bare pointer, so its characters must outlive the window.
ReportWindow::ReportWindow(DesktopContext& context, const Layout& layout, const char* reportFileName)
    : DisplayWindow(context, layout), reportFileName_(reportFileName) {}

void ReportWindow::LoadReport() { LoadReportFileOrRefuse(reportFileName_); }

void ReportWindow::TakeUpYear(bool reportFilesWritten) {
  if (reportFilesWritten) {
    LoadReport();
  } else {
    ClearView();
  }
}

}  // namespace tavoli
