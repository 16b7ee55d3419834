// Every solar term and moon phase the programs compile, -104..11001, by every instruction set's
// kernel against the term-by-term evaluation: the same steps and instants within 1e-12 day. Each
// block prints its largest difference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/moon_phase.h"
#include "core/rounding.h"
#include "core/sun.h"
#include "tests/core/instruction_sets.h"
#include "tests/core/straightforward_evaluation.h"

#ifndef TAVOLI_SWEEP_STRIDE
#define TAVOLI_SWEEP_STRIDE 1
#endif

namespace tavoli {
namespace {

// The record of year y reaches into the years on either side.
constexpr int FirstYear = -104;
constexpr int LastYear = 11001;
constexpr int BlockYears = 370;
constexpr Real InstantTolerance = 1e-12L;  // days

struct StepCounter {
  int polls = 0;
  static bool Poll(void* context) {
    ++static_cast<StepCounter*>(context)->polls;
    return false;
  }
};

// The lunations whose number falls in the year, so that each is checked once.
int FirstLunationOf(int year) { return static_cast<int>(Round((Real(year) - 2000) * 12.3685L)); }

struct Worst {
  Real difference = 0;
  std::string where;
  void Note(Real d, const std::string& what) {
    if (d > difference) {
      difference = d;
      where = what;
    }
  }
};

class SeriesEvaluationSweep : public ::testing::TestWithParam<int> {};

TEST_P(SeriesEvaluationSweep, EveryTermAndPhaseAgrees) {
  const int begin = GetParam();
  const int end = std::min(begin + BlockYears - 1, LastYear);
  Worst worst;
  for (int year = begin; year <= end; ++year) {
    if (year != end && (year - begin) % TAVOLI_SWEEP_STRIDE != 0) continue;
    for (int term = 1; term <= 24; ++term) {
      const straightforward::TermSearch reference = straightforward::SolarTermJD(term, year);
      testing::ForEachInstructionSet([&](InstructionSet set) {
        StepCounter counter;
        const JD fast = SolarTermJD(term, year, {nullptr, &StepCounter::Poll, &counter});
        const Real d = std::fabs(fast - reference.jde);
        const std::string what = std::to_string(year) + " term " + std::to_string(term) + " " + InstructionSetName(set);
        EXPECT_LE(d, InstantTolerance) << what;
        EXPECT_EQ(counter.polls, reference.steps) << what;
        worst.Note(d, what);
      });
    }
    for (int k = FirstLunationOf(year); k < FirstLunationOf(year + 1); ++k) {
      for (int phase = 0; phase < 4; ++phase) {
        const JD reference = straightforward::MoonPhaseJD(k, phase);
        testing::ForEachInstructionSet([&](InstructionSet set) {
          const Real d = std::fabs(MoonPhaseJD(k, phase) - reference);
          const std::string what =
              "lunation " + std::to_string(k) + " phase " + std::to_string(phase) + " " + InstructionSetName(set);
          EXPECT_LE(d, InstantTolerance) << what;
          worst.Note(d, what);
        });
      }
    }
  }
  std::printf("largest difference %.3Lg day (%s)\n", worst.difference, worst.where.c_str());
}

INSTANTIATE_TEST_SUITE_P(Years, SeriesEvaluationSweep, ::testing::Range(FirstYear, LastYear + 1, BlockYears),
                         [](const ::testing::TestParamInfo<int>& info) {
                           const int y = info.param;
                           return (y < 0 ? "BC" + std::to_string(1 - y) : std::to_string(y));
                         });

}  // namespace
}  // namespace tavoli
