#include "console/instant_parts.h"

namespace tavoli {

InstantParts SplitInstant(JD instant) {
  InstantParts parts;
  // An instant exactly at midnight starts its day; rounding the half to even could otherwise put
  // it at 24:00 of the day before.
  parts.day = Frac(instant) == 0.5L ? instant : DayStartJD(instant);
  parts.date = JDToDate(parts.day);
  const HoursMinutesSeconds hms = SplitHours((instant - parts.day) * 24);
  parts.hour = hms.hour;
  parts.minute = hms.minute;
  const int second = static_cast<int>(Trunc(hms.second));
  parts.second = second < 0 ? 0 : (second > 59 ? 59 : second);
  return parts;
}

}  // namespace tavoli
