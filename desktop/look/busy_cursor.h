#pragma once
// The hourglass while a year is compiled, and the normal cursor again afterwards or when a message
// is shown.

namespace tavoli {

void ShowHourglass();
// Takes back every hourglass set, so that no path can leave one behind.
void ShowNormalCursor();

// The hourglass for the life of a scope: back to normal however the command ends.
class HourglassCursor {
 public:
  HourglassCursor() { ShowHourglass(); }
  ~HourglassCursor() { ShowNormalCursor(); }
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;
};

}  // namespace tavoli
