#pragma once
// The main window's two whole-year commands: the year's texts, from the windows that show them,
// to a text file or to the printer.

namespace tavoli {

struct DesktopContext;

void ExportWholeYearToFile(DesktopContext& context);
void PrintWholeYear(DesktopContext& context);

}  // namespace tavoli
