#include "desktop/windows/whole_year_export.h"

#include <QFile>
#include <algorithm>

#include "almanac/text_file.h"
#include "almanac/whole_year_sections.h"
#include "desktop/context/desktop_context.h"
#include "desktop/context/message_window.h"
#include "desktop/devices/output_file.h"
#include "desktop/displays/confirm_print_dialog.h"
#include "desktop/displays/display_window.h"
#include "desktop/displays/gregorian_month_window.h"
#include "desktop/displays/holiday_window.h"
#include "desktop/displays/phase_table_window.h"
#include "desktop/displays/print_command.h"
#include "desktop/displays/term_table_window.h"
#include "desktop/look/busy_cursor.h"
#include "desktop/look/text_lines.h"
#include "desktop/pure/text_to_int.h"
#include "desktop/windows/main_window.h"

namespace tavoli {

namespace {

// The texts the windows hold; the twelve month files go through the Gregorian month window's
// view, which keeps December afterwards. The failure when a month file cannot be read, so that no
// month is written with another month's lines.
Outcome<WholeYearSections> CollectSections(DesktopContext& context) {
  WholeYearSections sections;
  const WindowSet& w = context.windows;
  sections.monthList = ToTextLines(w.mainWindow->MonthListLines());
  sections.phaseTable = ToTextLines(w.phaseTable->Lines());
  sections.termTable = ToTextLines(w.termTable->Lines());
  for (int month = 1; month <= 12; ++month) {
    if (Outcome<> loaded = w.gregorianMonth->LoadMonthFile(month); !loaded) return loaded.failure();
    sections.gregorianMonths[month - 1] = ToTextLines(w.gregorianMonth->Lines());
  }
  sections.holidays = ToTextLines(w.holidays->Lines());
  return sections;
}

// The printer's font size field as a size the printer can take.
int PrinterFontPoints(const MainWindow& mainWindow) {
  const int points = TextToInt(mainWindow.PrinterFontSizeText().toStdString());
  return std::clamp(points, DisplayWindow::SmallestPoints, DisplayWindow::LargestPoints);
}

}  // namespace

void ExportWholeYearToFile(DesktopContext& context) {
  const QString fileName = context.devices.AskSaveFileName(context.windows.mainWindow);
  if (fileName.isEmpty()) return;
  const Outcome<> exported = [&]() -> Outcome<> {
    if (FileOutcome<> checked = CheckOutputFile(fileName); !checked) return OutcomeOf(std::move(checked));
    HourglassCursor hourglass;
    const Outcome<WholeYearSections> sections = CollectSections(context);
    if (!sections) return sections.failure();
    const TextLines lines = WholeYearTextFrom(context.values.almanac, WholeYearVariant::File, *sections);
    // Written whole under a temporary name and then renamed, so a failure keeps the old file.
    return OutcomeOf(WriteBig5TextFile(QFile::encodeName(fileName).toStdString(), lines));
  }();
  if (!exported) Refuse(context, QString::fromStdString(exported.failure().message));
}

void PrintWholeYear(DesktopContext& context) {
  PrintConfirmDialog& confirm = *context.windows.printConfirm;
  if (!confirm.Confirm()) return;
  const Outcome<WholeYearSections> sections = [&] {
    HourglassCursor hourglass;
    return CollectSections(context);
  }();
  if (sections) {
    // Each section (a table, a month calendar) on one page where it fits on one.
    std::vector<WholeYearSpan> spans;
    const TextLines lines = WholeYearTextFrom(context.values.almanac, WholeYearVariant::Printer, *sections, &spans);
    std::vector<KeptLines> kept;
    for (const WholeYearSpan& span : spans) kept.push_back({static_cast<int>(span.first), static_cast<int>(span.count)});
    PrintLines(context, ToQStringList(lines), PrinterFontPoints(*context.windows.mainWindow), kept);
  } else {
    Refuse(context, QString::fromStdString(sections.failure().message));
  }
  confirm.ClearConfirmation();
}

}  // namespace tavoli
