// An instant split into its civil day, date and time of day, the seconds cut and never rounded.
#include "console/instant_parts.h"

#include <gtest/gtest.h>

namespace tavoli {
namespace {

TEST(InstantParts, CutsTheSecondsAndKeepsMidnightAtTheStartOfItsDay) {
  const JD day = DateToJD(1998, 5, 26);
  const InstantParts late = SplitInstant(day + (23 * 3600 + 59 * 60 + 59.9L) / 86400);
  EXPECT_EQ(late.day, day);
  EXPECT_EQ(late.date, (CalendarDate{1998, 5, 26}));
  EXPECT_EQ(late.hour, 23);
  EXPECT_EQ(late.minute, 59);
  EXPECT_EQ(late.second, 59);
  const InstantParts midnight = SplitInstant(day);
  EXPECT_EQ(midnight.date, (CalendarDate{1998, 5, 26}));
  EXPECT_EQ(midnight.hour, 0);
  EXPECT_EQ(midnight.minute, 0);
  EXPECT_EQ(midnight.second, 0);
  // Before the Gregorian reform the date is Julian.
  EXPECT_EQ(SplitInstant(DateToJD(1582, 10, 4) + 0.5L).date, (CalendarDate{1582, 10, 4}));
  EXPECT_EQ(SplitInstant(DateToJD(1582, 10, 4) + 1).date, (CalendarDate{1582, 10, 15}));
}

}  // namespace
}  // namespace tavoli
