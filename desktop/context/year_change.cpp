#include "desktop/context/year_change.h"

#include <QString>

#include "almanac/compile_year.h"
#include "almanac/report_files.h"
#include "desktop/context/desktop_context.h"
#include "desktop/context/message_window.h"
#include "desktop/context/wait_window.h"
#include "desktop/look/busy_cursor.h"

namespace tavoli {

namespace {

void ReportCompiled(void* wait, int percent) { static_cast<WaitWindow*>(wait)->SetCompileProgress(percent); }
void ReportWritten(void* wait, int percent) { static_cast<WaitWindow*>(wait)->SetReportProgress(percent); }

// What the message window tells of files not all written.
std::string FailureText(const ReportFilesResult& written) {
  return written.failure ? written.failure->Message() : std::string();
}

}  // namespace

bool CompileAndTakeUpYear(DesktopContext& context) {
  DesktopValues& values = context.values;
  WindowSet& windows = context.windows;
  values.reportFilesMeant = false;
  ShowHourglass();
  windows.wait->ShowAtStart();

  values.almanac.selectedYear = values.selectedYear;
  // Nothing asks the compilation to stop, so it always runs to its end.
  CompileYear(values.almanac, {&ReportCompiled, nullptr, windows.wait});
  // A directory a cleaner of the temporary directory took away is made anew; one that cannot be
  // says so in its own words, which name the directory.
  const Outcome<> present = context.reportDirectory.KeepPresent();
  ReportFilesResult written;
  if (present) {
    written = WriteReportFiles(values.almanac, {context.reportDirectory.Handle(), values.showSexagenaryDays},
                               {&ReportWritten, nullptr, windows.wait});
  }
  const bool taken = present && written.ok();

  values.reportFilesMeant = true;
  // On a failure one message for what failed, and no view left showing the year before.
  for (YearView* view : context.yearViews) view->TakeUpYear(taken);
  windows.wait->hide();
  ShowNormalCursor();
  if (!taken) {
    Refuse(context, QString::fromStdString(present ? FailureText(written) : present.failure().message));
    return false;
  }
  return true;
}

Outcome<> RewriteReportFiles(DesktopContext& context) {
  PrivateReportDirectory& directory = context.reportDirectory;
  if (Outcome<> present = directory.KeepPresent(); !present) return present;
  const ReportFilesResult written =
      WriteReportFiles(context.values.almanac, {directory.Handle(), context.values.showSexagenaryDays});
  if (!written.ok()) return Failure{FailureText(written)};
  return Done{};
}

}  // namespace tavoli
