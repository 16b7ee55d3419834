// Temporary stand-ins for the menu screens not written yet, so that Tavolid links; each returns to
// the year screen at once. Delete a stand-in (and this file when empty) when its screen arrives.
#include "console/screens.h"

namespace tavoli {

void ShowWholeYearOutput(ConsoleLayer&, const YearAlmanac&) {}

}  // namespace tavoli
