#pragma once
// What every print command does after the confirmation: the lines on the chosen printer in the
// fixed-pitch face, with the hourglass while it runs and a message naming the printer when the
// printer cannot be had or refuses the job.
#include <QStringList>

namespace tavoli {

struct DesktopContext;

// Asks PrintConfirmDialog; on "列印" prints the lines at points and clears the confirmation.
void ConfirmAndPrint(DesktopContext& context, const QStringList& lines, int points);
// Prints without asking; false (the message shown) when nothing or not all was printed.
bool PrintLines(DesktopContext& context, const QStringList& lines, int points);

// The first count lines; lines past the end are empty ones.
QStringList FirstLinesOf(const QStringList& lines, int count);

}  // namespace tavoli
