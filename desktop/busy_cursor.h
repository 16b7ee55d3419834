#pragma once
// The hourglass while a year is compiled, and the normal cursor again afterwards or when a message
// is shown.

namespace tavoli {

void ShowHourglass();
// Takes back every hourglass set, so that no path can leave one behind.
void ShowNormalCursor();

}  // namespace tavoli
