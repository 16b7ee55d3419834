// The core's fast series evaluation against the straightforward one, over the programs' whole range.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/julian_day.h"
#include "core/moon_phase.h"
#include "core/periodic_series.h"
#include "core/sun.h"
#include "straightforward_evaluation.h"

namespace tavoli {
namespace {

constexpr Real InstantTolerance = 1e-12L;  // days

// Difference of two longitudes in degrees across the 0/360 seam.
Real LongitudeDifference(Real a, Real b) {
  Real d = std::fmod(a - b, 360.0L);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return std::fabs(d);
}

TEST(SeriesEvaluation, CosinesAndSinesAgreeWithTheLibraryAcrossLargeAngles) {
  // Angles as large as the highest frequency of the series reaches at year 11001.
  double worst = 0;
  for (int i = 0; i < 20000; ++i) {
    const Real x = -1.6e6L + i * 160.0000123L + std::sin(Real(i));
    const Real one = 1;
    worst = std::max(worst, static_cast<double>(std::fabs(SumOfCosines(&one, &x, 1) - std::cos(x))));
    worst = std::max(worst, static_cast<double>(std::fabs(SumOfSines(&one, &x, 1) - std::sin(x))));
  }
  EXPECT_LT(worst, 2e-15);
  worst = 0;
  for (int i = 0; i < 20000; ++i) {
    const double x = -2000 + i * 0.2000123 + std::sin(double(i));
    const double one = 1;
    worst = std::max(worst, std::fabs(SumOfCosines(&one, &x, 1) - std::cos(x)));
    worst = std::max(worst, std::fabs(SumOfSines(&one, &x, 1) - std::sin(x)));
  }
  EXPECT_LT(worst, 2e-15);
}

TEST(SeriesEvaluation, SumsOfUnevenLengthsUseEveryTerm) {
  constexpr int longest = 2 * MaxSeriesTerms + 3;
  Real amplitudes[longest];
  Real angles[longest];
  double amplitudesD[longest];
  double anglesD[longest];
  for (int n : {1, 2, 3, 4, 5, 7, 9, MaxSeriesTerms, MaxSeriesTerms + 1, longest}) {
    Real expectedSin = 0, expectedCos = 0;
    double amplitudeSum = 0;
    for (int i = 0; i < n; ++i) {
      amplitudeSum += i + 1;
      amplitudes[i] = amplitudesD[i] = i + 1;
      angles[i] = anglesD[i] = 0.7L * i - 3;
      expectedSin += amplitudes[i] * std::sin(angles[i]);
      expectedCos += amplitudes[i] * std::cos(angles[i]);
    }
    EXPECT_NEAR(static_cast<double>(SumOfSines(amplitudes, angles, n)), static_cast<double>(expectedSin), 2e-15 * amplitudeSum) << n;
    EXPECT_NEAR(static_cast<double>(SumOfCosines(amplitudes, angles, n)), static_cast<double>(expectedCos), 2e-15 * amplitudeSum) << n;
    EXPECT_NEAR(SumOfSines(amplitudesD, anglesD, n), static_cast<double>(expectedSin), 4e-15 * amplitudeSum) << n;
    EXPECT_NEAR(SumOfCosines(amplitudesD, anglesD, n), static_cast<double>(expectedCos), 4e-15 * amplitudeSum) << n;
  }
}

TEST(SeriesEvaluation, SunAgreesAtInstantsAcrossTheRange) {
  const JD first = DateToJD(-104, 1, 1);
  const JD last = DateToJD(11001, 12, 31);
  const int samples = 1500;
  for (int i = 0; i <= samples; ++i) {
    // Irregular fractions of a day, so that the samples fall at all times of day.
    const JD j = first + (last - first) * i / samples + std::fmod(i * 0.618034L, 1.0L);
    SCOPED_TRACE(static_cast<double>(j));
    EXPECT_LE(LongitudeDifference(SunLongitude(j), straightforward::SunLongitude(j)), 1e-12L);
    EXPECT_LE(std::fabs(NutationInLongitude(j) - straightforward::NutationInLongitude(j)), 1e-12L);
    EXPECT_LE(std::fabs(EarthRadiusVector(j) - straightforward::EarthRadiusVector(j)), 1e-15L);
  }
}

struct StepCounter {
  int polls = 0;
  static bool Poll(void* context) {
    ++static_cast<StepCounter*>(context)->polls;
    return false;
  }
};

// Sample years across the range, with the ends and the calendar reform.
std::vector<int> SampleYears() {
  std::vector<int> years = {-103, 1582, 1583, 2000, 4000, 11000};
  for (int y = -100; y < 11000; y += 211) years.push_back(y);
  return years;
}

TEST(SeriesEvaluation, SolarTermsTakeTheSameStepsToTheSameInstants) {
  for (int year : SampleYears()) {
    for (int term = 1; term <= 30; ++term) {
      SCOPED_TRACE(testing::Message() << "year " << year << " term " << term);
      StepCounter counter;
      const JD fast = SolarTermJD(term, year, {&StepCounter::Poll, &counter});
      const straightforward::TermSearch reference = straightforward::SolarTermJD(term, year);
      EXPECT_LE(std::fabs(fast - reference.jde), InstantTolerance);
      // One poll after every unfinished step and one on return.
      EXPECT_EQ(counter.polls, reference.steps);
    }
  }
}

TEST(SeriesEvaluation, MoonPhasesAgree) {
  for (int year : SampleYears()) {
    const int estimate = static_cast<int>(Round((year - 2000) * 12.3685L));
    for (int k = estimate - 2; k <= estimate + 15; ++k) {
      for (int phase = 0; phase < 4; ++phase) {
        SCOPED_TRACE(testing::Message() << "lunation " << k << " phase " << phase);
        EXPECT_LE(std::fabs(MoonPhaseJD(k, phase) - straightforward::MoonPhaseJD(k, phase)), InstantTolerance);
      }
    }
  }
}

}  // namespace
}  // namespace tavoli
