#pragma once
// What every print command does after the confirmation: the lines on the chosen printer in the
// fixed-pitch face, with the hourglass while it runs and a message naming the printer when the
// printer cannot be had or refuses the job.
#include <QStringList>
#include <vector>

namespace tavoli {

struct DesktopContext;

// Asks PrintConfirmDialog; on "列印" prints the lines at points and clears the confirmation.
void ConfirmAndPrint(DesktopContext& context, const QStringList& lines, int points);
// Lines of a print that go on one page together: the first one and how many.
struct KeptLines {
  int first = 0;
  int count = 0;
};

// Prints without asking; false (the message shown) when nothing or not all was printed. Each run
// of kept lines (in the order of the lines) starts a new page when it would not fit on the one begun.
bool PrintLines(DesktopContext& context, const QStringList& lines, int points, const std::vector<KeptLines>& kept = {});

// The first count lines; lines past the end are empty ones.
QStringList FirstLinesOf(const QStringList& lines, int count);

}  // namespace tavoli
