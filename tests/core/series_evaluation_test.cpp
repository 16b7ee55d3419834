// The core's fast series evaluation against the straightforward one, over the programs' whole range.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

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

// sin and cos of 2 pi t from the library, the whole turns taken away exactly first, so that the
// reference itself is good to a few units of 1e-19.
Real LibrarySine(Real turns) { return std::sin(2 * std::numbers::pi_v<Real> * (turns - std::nearbyint(turns))); }
Real LibraryCosine(Real turns) { return std::cos(2 * std::numbers::pi_v<Real> * (turns - std::nearbyint(turns))); }

// Within a few units of the last extended digit; a double-precision sine would be off by 1e-16.
constexpr Real KernelTolerance = 1.5e-18L;

TEST(SeriesEvaluation, SinesAgreeWithTheLibraryToExtendedPrecisionForAnySize) {
  // Up to the largest angle of the series, some 2.5e5 turns at year 11000.
  const Real one = 1;
  Real worst = 0;
  for (int i = 0; i < 40000; ++i) {
    for (Real scale : {1e-3L, 1.0L, 3e5L}) {
      const Real t = scale * (i - 20000) / 20000 + std::sin(Real(i)) * 1e-3L;
      worst = std::max(worst, std::fabs(SumOfSines(&one, &t, 1) - LibrarySine(t)));
    }
  }
  // The ends of a turn and its quarters, where the polynomial is taken to its edge.
  for (Real t : {0.0L, 0.25L, 0.5L, -0.5L, 0.75L, 1.0L, 0.4999999999999999L, 100000.5L}) {
    worst = std::max(worst, std::fabs(SumOfSines(&one, &t, 1) - LibrarySine(t)));
  }
  EXPECT_LT(worst, KernelTolerance);
}

TEST(SeriesEvaluation, SumsOfSinesUseEveryTermInOrder) {
  const Real amplitudes[] = {1e6L, -3, 0.5L, 2, 1e-9L};
  const Real turns[] = {0.1L, 12.37L, -0.8L, 3e4L + 0.3L, 0.6L};
  for (int n = 0; n <= 5; ++n) {
    Real expected = 0;
    for (int i = 0; i < n; ++i) expected += amplitudes[i] * LibrarySine(turns[i]);
    EXPECT_NEAR(static_cast<double>(SumOfSines(amplitudes, turns, n) - expected), 0, 2e-12) << n;
  }
}

TEST(SeriesEvaluation, PowerSeriesSumEverySeriesWithItsPowerOfTau) {
  // Angles up to 1e6 radians, as the fastest terms reach at year 11000.
  const CosineTerm s0[] = {{3, 0, 0}, {2, 1.5L, 100.5L}, {-1, 6.2L, 0.01L}};
  const CosineTerm s2[] = {{5, 0.1L, 123456.789L}};
  const std::span<const CosineTerm> series[] = {s0, {}, s2};
  for (Real tau : {-9.1L, -0.3L, 0.0L, 0.61L, 8.5L}) {
    Real expected = 0;
    Real power = 1;
    for (const std::span<const CosineTerm>& terms : series) {
      Real sum = 0;
      for (const CosineTerm& t : terms) sum += t.a * std::cos(t.b + t.c * tau);
      expected += sum * power;
      power *= tau;
    }
    EXPECT_NEAR(static_cast<double>(SumPowerSeries(series, tau) - expected), 0, 1e-16) << static_cast<double>(tau);
  }
}

TEST(SeriesEvaluation, CosinesOfRadiansAgreeWithTheLibraryToExtendedPrecision) {
  Real worst = 0;
  for (int i = 0; i < 40000; ++i) {
    for (Real scale : {1.0L, 1e6L}) {
      const CosineTerm term[] = {{1, 0, scale * (i - 20000) / 20000 + std::sin(Real(i)) * 1e-3L}};
      const std::span<const CosineTerm> series[] = {term};
      worst = std::max(worst, std::fabs(SumPowerSeries(series, 1) - std::cos(term[0].c)));
    }
  }
  EXPECT_LT(worst, KernelTolerance);
}

TEST(SeriesEvaluation, AngleCombinationsAgreeWithTheSineOfTheCombinedAngle) {
  // Angles of any size and sign, as the fundamental arguments come.
  const std::array<Real, 5> turns = {0.3183L, -0.91L, 1234.56789L, 0.5L, -0.0001L};
  const AngleCombinations<5> angles(turns);
  constexpr int m = AngleCombinations<5>::MaxMultiple;
  Real worst = 0;
  for (int a = -m; a <= m; ++a) {
    for (int b = -m; b <= m; ++b) {
      for (int c = -m; c <= m; c += 2) {
        for (int e = -2; e <= 2; ++e) {
          const AngleCombinations<5>::Multiples k = {a, b, c, e, -e};
          Real t = 0;
          for (int j = 0; j < 5; ++j) t += k[j] * (turns[j] - std::nearbyint(turns[j]));
          worst = std::max(worst, std::fabs(angles.Sine(k) - LibrarySine(t)));
          worst = std::max(worst, std::fabs(angles.Cosine(k) - LibraryCosine(t)));
        }
      }
    }
  }
  EXPECT_LT(worst, 4e-18L);
  // No multiple at all is the angle 0, exactly.
  EXPECT_EQ(angles.Sine({}), 0);
  EXPECT_EQ(angles.Cosine({}), 1);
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
    // The fundamental arguments reach 1e11 arcseconds, whose last extended digit the two ways of
    // squaring T may round apart.
    EXPECT_LE(std::fabs(NutationInLongitude(j) - straightforward::NutationInLongitude(j)), 1e-13L);
    // A few units of the last extended digit: a double-precision cosine of any large term would
    // show here.
    EXPECT_LE(std::fabs(EarthRadiusVector(j) - straightforward::EarthRadiusVector(j)), 1e-18L);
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
      const JD fast = SolarTermJD(term, year, {nullptr, &StepCounter::Poll, &counter});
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
