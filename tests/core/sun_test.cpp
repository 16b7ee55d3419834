#include <gtest/gtest.h>

#include <cmath>

#include "core/julian_day.h"
#include "core/sun.h"

namespace tavoli {
namespace {

TEST(SolarTerms, TargetLongitudes) {
  const int targets[] = {285, 300, 315, 330, 345, 360, 15,  30,  45,  60,  75,  90,  105, 120, 135,
                         150, 165, 180, 195, 210, 225, 240, 255, 270, 285, 300, 315, 330, 345, 360};
  for (int n = 1; n <= 30; ++n) EXPECT_EQ(TermTargetLongitude(n), targets[n - 1]) << n;
}

TEST(SolarTerms, NextYearsTermsEqualThoseOfTheYearAfter) {
  for (int year : {-103, 1582, 2000, 4000, 10999}) {
    for (int n = 25; n <= 30; ++n) {
      const JD next = SolarTermJD(n, year);
      // 25 and 26 start from the same date as 1 and 2 of the year after.
      if (n <= 26) {
        EXPECT_EQ(next, SolarTermJD(n - 24, year + 1)) << year << " " << n;
      }
      EXPECT_NEAR(static_cast<double>(next), static_cast<double>(SolarTermJD(n - 24, year + 1)), 1e-6)
          << year << " " << n;
    }
  }
}

TEST(SolarTerms, EveryTermMeetsItsTargetInOrder) {
  for (int year : {-103, 0, 1582, 1900, 2000, 4000, 11000}) {
    JD previous = SolarTermJD(24, year - 1);
    for (int n = 1; n <= 30; ++n) {
      const JD j = SolarTermJD(n, year);
      EXPECT_LT(std::fabs(SunLongitude(j) - TermTargetLongitude(n)), 0.0000001L) << year << " " << n;
      const Real gap = j - previous;
      EXPECT_GT(gap, 14) << year << " " << n;
      EXPECT_LT(gap, 16.5) << year << " " << n;
      // In the Julian calendar of 1582 小寒 falls in late December of the year before.
      if (n <= 24 && year != 1582) {
        EXPECT_EQ(JDToDate(j).year, year) << year << " " << n;
      }
      previous = j;
    }
  }
}

// Longitudes a hair past 0 come back as a hair past 360, so that 春分 can meet its target.
TEST(SunLongitude, StaysWithinItsRangeAcrossTheSeam) {
  for (int year : {-103, 2000, 11000}) {
    const JD equinox = SolarTermJD(6, year);
    bool sawJustPast360 = false;
    for (int k = -50; k <= 50; ++k) {
      const Real lambda = SunLongitude(equinox + k * 2e-8L);
      EXPECT_GE(lambda, 0.0000001L);
      EXPECT_LT(lambda, 360.0000001L);
      if (lambda > 360 && lambda < 360.0000001L) sawJustPast360 = true;
    }
    EXPECT_TRUE(sawJustPast360) << year;
  }
}

TEST(SolarTerms, RefusesWhatItCannotFind) {
  // A target past 360 would never be met.
  EXPECT_TRUE(std::isnan(SolarTermJD(0, 2000)));
  EXPECT_TRUE(std::isnan(SolarTermJD(31, 2000)));
  // Far outside the years in use the search may not settle; it still comes back, with NaN, or
  // with an instant of the year asked at which the Sun stands on the term's longitude.
  for (int year : {1000000, 100000000, 2000000000}) {
    const JD far = SolarTermJD(6, year);
    if (std::isnan(far)) continue;
    EXPECT_LT(std::fabs(SunLongitude(far) - TermTargetLongitude(6)), 0.0000001L) << year;
    EXPECT_EQ(JDToDate(far).year, year);
  }
}

struct PollCounter {
  int polls = 0;
  int stopAt = -1;  // poll number that answers true; -1 never
  static bool Poll(void* context) {
    auto* self = static_cast<PollCounter*>(context);
    return ++self->polls == self->stopAt;
  }
};

TEST(SolarTerms, StopIsPolledBetweenStepsAndOnReturn) {
  PollCounter counter;
  const JD j = SolarTermJD(6, 2000, {nullptr, &PollCounter::Poll, &counter});
  EXPECT_EQ(j, SolarTermJD(6, 2000));
  // Between 2 and 7 steps: one poll per unfinished step and one on return.
  EXPECT_GE(counter.polls, 2);
  EXPECT_LE(counter.polls, 7);

  for (int stopAt = 1; stopAt <= counter.polls; ++stopAt) {
    PollCounter stopping{0, stopAt};
    EXPECT_TRUE(std::isnan(SolarTermJD(6, 2000, {nullptr, &PollCounter::Poll, &stopping}))) << stopAt;
    EXPECT_EQ(stopping.polls, stopAt);
  }
}

}  // namespace
}  // namespace tavoli
