#include "console/instant_parts.h"

namespace tavoli {

InstantParts SplitInstant(JD instant) {
  // JDToDateTime puts an instant exactly at midnight at the start of its day, never at 24:00.
  const CalendarDateTime split = JDToDateTime(instant);
  InstantParts parts;
  parts.date = split.date;
  parts.day = DateToJD(split.date.year, split.date.month, split.date.day);
  parts.hour = split.hour;
  parts.minute = split.minute;
  const int second = static_cast<int>(Trunc(split.second));
  parts.second = second < 0 ? 0 : (second > 59 ? 59 : second);
  return parts;
}

}  // namespace tavoli
