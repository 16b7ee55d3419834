/*
 * Both functions take the context and return without using it.
 */
#include "desktop/whole_year_export.h"

#include "desktop/desktop_context.h"

namespace tavoli {

void ExportWholeYearToFile(DesktopContext& context) { (void)context; }
void PrintWholeYear(DesktopContext& context) { (void)context; }

}  // namespace tavoli
