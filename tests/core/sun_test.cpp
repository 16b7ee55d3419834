#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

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

// The bound that lets a term search leave out its last longitude: at every term instant the years
// -103..11000 compile (the 冬至 of -105 to the terms of 11001), a step of 58 days per radian
// brings the distance to the target down to at most TermStepContraction of what it was.
TEST(SolarTerms, StepContractsTheDistanceAtEveryTermInstant) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int stride = 7;  // the instrumented build checks every 7th year
#else
  constexpr int stride = 1;
#endif
  constexpr Real h = 0.01L;  // days
  Real worst = 0;
  std::vector<int> years;
  for (int year = -105; year <= 11001; year += stride) years.push_back(year);
  if (years.back() != 11001) years.push_back(11001);
  for (int year : years) {
    for (int term = 1; term <= 24; ++term) {
      const JD j = SolarTermJD(term, year);
      const Real move = std::fmod(SunLongitude(j + h) - SunLongitude(j - h) + 540, 360.0L) - 180;
      const Real motion = move / (2 * h) * std::numbers::pi_v<Real> / 180;  // radians per day
      worst = std::max(worst, std::fabs(1 - 58 * motion));
    }
  }
  RecordProperty("largest_contraction", std::to_string(static_cast<double>(worst)));
  EXPECT_LT(worst, TermStepContraction);
  // The Sun's motion is known to run from 0.95 to 1.02 degrees a day, which leaves |1 - 58 m| near 0.035.
  EXPECT_GT(worst, 0.03L);
  // From TermSkipBelow the step lands inside the tolerance, with room for the evaluation's error.
  EXPECT_LT(TermSkipBelow * TermStepContraction + 1e-11L, 0.0000001L);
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
