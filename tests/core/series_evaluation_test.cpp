// The core's fast series evaluation against the straightforward one, over the programs' whole range.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/julian_day.h"
#include "core/moon_phase.h"
#include "core/periodic_series.h"
#include "core/series_instruction_set.h"
#include "core/sun.h"
#include "straightforward_evaluation.h"
#include "tests/core/instruction_sets.h"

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

// A double-precision term: a few units of 1e-16 of its amplitude, whatever the size of its angle.
constexpr Real KernelTolerance = 5e-16L;

std::string Named(InstructionSet set) { return InstructionSetName(set); }

TEST(SeriesEvaluation, SinesAgreeWithTheLibraryForAnySize) {
  testing::ForEachInstructionSet([](InstructionSet set) {
    // Up to the largest angle of the series, some 2.5e5 turns at year 11000.
    Real worst = 0;
    for (int i = 0; i < 40000; ++i) {
      for (Real scale : {1e-3L, 1.0L, 3e5L}) {
        const Real t = scale * (i - 20000) / 20000 * 0.7071067811865475L + std::sin(Real(i)) * 1e-3L;
        worst = std::max(worst, std::fabs(SineOfTurns(t) - LibrarySine(t)));
      }
    }
    // The ends of a turn and its quarters and eighths, where the polynomials meet.
    for (Real t : {0.0L, 0.125L, 0.25L, 0.375L, 0.5L, -0.5L, -0.125L, 0.75L, 1.0L, 0.4999999999999999L, 100000.5L}) {
      worst = std::max(worst, std::fabs(SineOfTurns(t) - LibrarySine(t)));
    }
    EXPECT_LT(worst, KernelTolerance) << Named(set);
  });
}

TEST(SeriesEvaluation, PowerSeriesSumEverySeriesWithItsPowerOfTau) {
  // Angles up to 1e6 radians, as the fastest terms reach at year 11000; a series of more terms than
  // the widest lanes hold, one without terms, one led by a constant of the size of L1's.
  std::vector<CosineTerm> s0 = {{3, 0, 0}, {2, 1.5L, 100.5L}, {-1, 6.2L, 0.01L}};
  for (int i = 0; i < 19; ++i) s0.push_back({Real(i + 1), 0.3L * i, 7000.0L * i + 0.123L});
  const CosineTerm s2[] = {{5, 0.1L, 123456.789L}};
  const CosineTerm s3[] = {{628331966747.0L, 0, 0}, {206059.0L, 2.678235L, 6283.075850L}, {4303.0L, 2.6351L, 12566.1517L}};
  const std::span<const CosineTerm> series[] = {s0, {}, s2, s3};
  const PowerSeries prepared(series);
  testing::ForEachInstructionSet([&](InstructionSet set) {
    for (Real tau : {-9.1L, -0.3L, 0.0L, 0.61L, 8.5L}) {
      Real expected = 0;
      Real power = 1;
      for (const std::span<const CosineTerm>& terms : series) {
        Real sum = 0;
        for (const CosineTerm& t : terms) sum += t.a * std::cos(t.b + t.c * tau);
        expected += sum * power;
        power *= tau;
      }
      // The terms' few units of 1e-16, and a unit or two of the last extended digit of the sums of the
      // series led by the large constant, times tau^3.
      const double tolerance = 1e-13 + 1.2e-7 * std::pow(std::fabs(static_cast<double>(tau)), 3);
      EXPECT_NEAR(static_cast<double>(prepared.Sum(tau) - expected), 0, tolerance) << Named(set) << " " << static_cast<double>(tau);
    }
  });
}

// Terms from 1e7 units down to 0.01, so that each sum has terms of every polynomial tier with the
// tiers' bounds inside a pass of the widest lanes; each term may give up 1e-6 units.
TEST(SeriesEvaluation, SumsGiveUpNoMoreThanTheirToleranceAllowsEachTerm) {
  constexpr Real perTerm = 1e-6L;
  constexpr Real limit = 9.1L;
  std::vector<CosineTerm> s0, s1;
  std::vector<CombinationSeries::Term> combinations;
  for (int i = 0; i < 37; ++i) {
    const Real a = 1e7L * std::pow(0.6L, i);
    s0.push_back({a, 0.7L * i, 77713.7715L - 1234.5L * i});
    s1.push_back({a / 10, 1.1L * i, 6283.0758L + 97.3L * i});
    combinations.push_back({{i % 5 - 2, (i * 3) % 5 - 2, i % 3 - 1, (i * 7) % 9 - 4, i % 2}, a, a / 1000});
  }
  const std::span<const CosineTerm> series[] = {s0, s1};
  const PowerSeries prepared(series, {perTerm, limit});
  const CombinationSeries combination(combinations, {perTerm, limit});
  const std::array<Real, 5> turns = {0.3183L, -0.91L, 1234.56789L, 0.5L, -0.0001L};
  const CombinationAngles angles(turns[0], turns[1], turns[2], turns[3], turns[4]);
  // The terms' own rounding, a few units of 1e-16 of the largest, on top of what they give up.
  const Real allowed = 37 * 2 * perTerm + 1e-15L * 1e7L * limit;
  testing::ForEachInstructionSet([&](InstructionSet set) {
    for (Real tau : {-2.1L, 0.37L, 9.0L}) {
      Real expected = 0;
      for (const CosineTerm& t : s0) expected += t.a * std::cos(t.b + t.c * tau);
      for (const CosineTerm& t : s1) expected += t.a * std::cos(t.b + t.c * tau) * tau;
      EXPECT_LE(std::fabs(prepared.Sum(tau) - expected), allowed) << Named(set) << " " << static_cast<double>(tau);
      Real sines = 0;
      for (const CombinationSeries::Term& t : combinations) {
        Real h = 0;
        for (int j = 0; j < 5; ++j) h += t.multiples[j] * (turns[j] - std::nearbyint(turns[j]));
        sines += (t.c0 + t.c1 * tau) * LibrarySine(h);
      }
      EXPECT_LE(std::fabs(combination.SineSum(angles, tau, 0) - sines), allowed) << Named(set) << " " << static_cast<double>(tau);
    }
  });
}

TEST(SeriesEvaluation, CosinesOfRadiansAgreeWithTheLibrary) {
  testing::ForEachInstructionSet([](InstructionSet set) {
    Real worst = 0;
    for (int i = 0; i < 20000; ++i) {
      for (Real scale : {1.0L, 1e6L}) {
        // B + C exact in an extended real, and tau with digits below a double's, whose part
        // d = C 2^-60 must count: the reference is cos(B + C) - sin(B + C) d.
        const Real rate = std::ldexp(std::round(std::ldexp(scale * (i - 10000) / 10000 + std::sin(Real(i)) * 1e-3L, 20)), -20);
        const Real phase = 0.25L * (i % 25);
        const CosineTerm term[] = {{1, phase, rate}};
        const std::span<const CosineTerm> series[] = {term};
        const PowerSeries prepared(series);
        const Real tau = 1 + 0x1p-60L;
        const Real d = rate * 0x1p-60L;
        const Real expected = std::cos(phase + rate) - std::sin(phase + rate) * d;
        worst = std::max(worst, std::fabs(prepared.Sum(tau) - expected));
      }
    }
    EXPECT_LT(worst, KernelTolerance) << Named(set);
  });
}

TEST(SeriesEvaluation, CombinationsAgreeWithTheSineOfTheCombinedAngle) {
  // Angles of any size and sign, as the fundamental arguments come.
  const std::array<Real, 5> turns = {0.3183L, -0.91L, 1234.56789L, 0.5L, -0.0001L};
  const CombinationAngles angles(turns[0], turns[1], turns[2], turns[3], turns[4]);
  constexpr int m = CombinationSeries::MaxMultiple;
  std::vector<CombinationSeries::Term> terms;
  for (int a = -m; a <= m; ++a) {
    for (int b = -m; b <= m; ++b) {
      for (int c = -m; c <= m; c += 2) {
        for (int e = -2; e <= 2; ++e) terms.push_back({{a, b, c, e, -e}, 1});
      }
    }
  }
  // One term at a time, and all at once with amplitudes c0 + c1 u + c2 v.
  std::vector<CombinationSeries> single;
  for (const CombinationSeries::Term& t : terms) single.emplace_back(std::span(&t, 1));
  std::vector<CombinationSeries::Term> weighted = terms;
  for (std::size_t i = 0; i < weighted.size(); ++i) weighted[i] = {terms[i].multiples, 0.5L, Real(i % 3), -Real(i % 5)};
  const CombinationSeries all(weighted);
  const Real u = 0.9975L;
  const Real v = u * u;
  testing::ForEachInstructionSet([&](InstructionSet set) {
    Real worst = 0;
    Real sines = 0;
    Real cosines = 0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
      Real t = 0;
      for (int j = 0; j < 5; ++j) t += terms[i].multiples[j] * (turns[j] - std::nearbyint(turns[j]));
      worst = std::max(worst, std::fabs(single[i].SineSum(angles, u, v) - LibrarySine(t)));
      worst = std::max(worst, std::fabs(single[i].CosineSum(angles, u, v) - LibraryCosine(t)));
      const Real amplitude = weighted[i].c0 + weighted[i].c1 * u + weighted[i].c2 * v;
      sines += amplitude * LibrarySine(t);
      cosines += amplitude * LibraryCosine(t);
    }
    // The combined angle reaches 10 turns, whose double holds it to 1e-15.
    EXPECT_LT(worst, 1e-14L) << Named(set);
    EXPECT_NEAR(static_cast<double>(all.SineSum(angles, u, v) - sines), 0, 1e-12) << Named(set);
    EXPECT_NEAR(static_cast<double>(all.CosineSum(angles, u, v) - cosines), 0, 1e-12) << Named(set);
  });
  // No multiple at all is the angle 0, exactly.
  const CombinationSeries::Term none = {{}, 1};
  const CombinationSeries zero(std::span(&none, 1));
  EXPECT_EQ(zero.SineSum(angles, 0, 0), 0);
  EXPECT_EQ(zero.CosineSum(angles, 0, 0), 1);
}

TEST(SeriesEvaluation, SunAgreesAtInstantsAcrossTheRange) {
  const JD first = DateToJD(-104, 1, 1);
  const JD last = DateToJD(11001, 12, 31);
  const int samples = 1500;
  for (int i = 0; i <= samples; ++i) {
    // Irregular fractions of a day, so that the samples fall at all times of day.
    const JD j = first + (last - first) * i / samples + std::fmod(i * 0.618034L, 1.0L);
    SCOPED_TRACE(static_cast<double>(j));
    const Real longitude = straightforward::SunLongitude(j);
    const Real nutation = straightforward::NutationInLongitude(j);
    const Real radius = straightforward::EarthRadiusVector(j);
    testing::ForEachInstructionSet([&](InstructionSet set) {
      EXPECT_LE(LongitudeDifference(SunLongitude(j), longitude), 1e-12L) << Named(set);
      // The nutation may give up 1e-9 units of 0.0001 arcsecond a term: 106 terms, 1.1e-11 arcsecond
      // (5e-17 radian on the longitude).
      EXPECT_LE(std::fabs(NutationInLongitude(j) - nutation), 1.1e-11L) << Named(set);
      // The radius vector 1e-15 AU a term: 57 terms, 5.7e-14 AU (6e-18 radian on the aberration).
      // An angle formed in plain double precision would be off by up to 1e-10 radian, 1.7e-12 AU
      // on the largest term, and show here.
      EXPECT_LE(std::fabs(EarthRadiusVector(j) - radius), 5.7e-14L) << Named(set);
    });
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

// The instant of every instruction set within the tolerance of the reference and of the first set.
void ExpectAgreement(const std::function<JD()>& fast, JD reference) {
  JD firstSet = 0;
  bool any = false;
  testing::ForEachInstructionSet([&](InstructionSet set) {
    const JD j = fast();
    EXPECT_LE(std::fabs(j - reference), InstantTolerance) << Named(set);
    if (any) {
      EXPECT_LE(std::fabs(j - firstSet), InstantTolerance) << Named(set);
    } else {
      firstSet = j;
      any = true;
    }
  });
}

TEST(SeriesEvaluation, SolarTermsTakeTheSameStepsToTheSameInstants) {
  for (int year : SampleYears()) {
    for (int term = 1; term <= 30; ++term) {
      SCOPED_TRACE(::testing::Message() << "year " << year << " term " << term);
      const straightforward::TermSearch reference = straightforward::SolarTermJD(term, year);
      ExpectAgreement(
          [&] {
            StepCounter counter;
            const JD fast = SolarTermJD(term, year, {nullptr, &StepCounter::Poll, &counter});
            // One poll after every unfinished step and one on return, the skipped last longitude
            // included.
            EXPECT_EQ(counter.polls, reference.steps);
            return fast;
          },
          reference.jde);
    }
  }
}

TEST(SeriesEvaluation, MoonPhasesAgree) {
  for (int year : SampleYears()) {
    const int estimate = static_cast<int>(Round((year - 2000) * 12.3685L));
    for (int k = estimate - 2; k <= estimate + 15; ++k) {
      for (int phase = 0; phase < 4; ++phase) {
        SCOPED_TRACE(::testing::Message() << "lunation " << k << " phase " << phase);
        ExpectAgreement([&] { return MoonPhaseJD(k, phase); }, straightforward::MoonPhaseJD(k, phase));
      }
    }
  }
}

}  // namespace
}  // namespace tavoli
