// The choice of the series kernels' instruction set.
#include <gtest/gtest.h>

#include "core/series_instruction_set.h"
#include "tests/core/instruction_sets.h"

namespace tavoli {
namespace {

TEST(SeriesInstructionSet, TheWidestIsInUseAndEveryAvailableOneCanBeChosen) {
  const std::vector<InstructionSet> sets = testing::AvailableInstructionSets();
  ASSERT_FALSE(sets.empty());
  // Plain is always there; every x86-64 processor has SSE2.
  EXPECT_EQ(sets.front(), InstructionSet::Plain);
#if defined(__x86_64__)
  EXPECT_TRUE(HasInstructionSet(InstructionSet::Sse2));
  EXPECT_EQ(HasInstructionSet(InstructionSet::Avx512), __builtin_cpu_supports("avx512f") != 0);
#endif
  EXPECT_EQ(SeriesInstructionSet(), sets.back());
  for (InstructionSet s : sets) {
    EXPECT_TRUE(SelectSeriesInstructionSet(s));
    EXPECT_EQ(SeriesInstructionSet(), s);
  }
  for (InstructionSet s : {InstructionSet::Plain, InstructionSet::Sse2, InstructionSet::Avx2, InstructionSet::Avx512}) {
    if (HasInstructionSet(s)) continue;
    // A missing set is refused and the choice stays.
    EXPECT_FALSE(SelectSeriesInstructionSet(s)) << InstructionSetName(s);
    EXPECT_EQ(SeriesInstructionSet(), sets.back()) << InstructionSetName(s);
  }
  SelectSeriesInstructionSet(sets.back());
}

}  // namespace
}  // namespace tavoli
