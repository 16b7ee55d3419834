#pragma once
// Compiling selectedYear and taking it up in the windows: the start window's "確定" and the main
// window's year stepping share it.

#include "system/outcome.h"

namespace tavoli {

struct DesktopContext;

// WaitWindow shown with the hourglass; CompileYear drives the upper gauge and WriteReportFiles the
// lower one; the year views (the main window, the three table windows) take up the year;
// WaitWindow hidden and the normal cursor back. A report file that cannot be written is told in
// MessageWindow (its name and the system's reason); the year is taken up all the same and the
// windows show what could be written. Returns false in that case.
bool CompileAndTakeUpYear(DesktopContext& context);

// The report files of the year taken up, written again (into a new directory when a cleaner of
// the temporary directory took the old one away), or the failure naming what could not be written.
Outcome<> RewriteReportFiles(DesktopContext& context);

}  // namespace tavoli
