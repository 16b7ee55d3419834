// The sexagenary cycle: wrapping stems and branches, and the cycle index of a pair.
#include "almanac/sexagenary_cycle.h"

#include <gtest/gtest.h>

namespace tavoli {
namespace {

TEST(SexagenaryCycle, WrapsIntoTheirRangesFromEitherSide) {
  EXPECT_EQ(WrapStem(-1), 9);
  EXPECT_EQ(WrapStem(10), 0);
  EXPECT_EQ(WrapStem(-21), 9);
  EXPECT_EQ(WrapBranch(-1), 11);
  EXPECT_EQ(WrapBranch(25), 1);
}

TEST(SexagenaryCycle, CycleIndexOfPairsOfTheSameParityOnly) {
  EXPECT_EQ(CycleIndex(0, 0), 0);    // 甲子
  EXPECT_EQ(CycleIndex(9, 11), 59);  // 癸亥
  EXPECT_EQ(CycleIndex(4, 2), 14);   // 戊寅
  EXPECT_EQ(CycleIndex(0, 10), 10);  // 甲戌
  for (int stem = 0; stem <= 9; ++stem) {
    for (int branch = 0; branch <= 11; ++branch) {
      const auto index = CycleIndex(stem, branch);
      ASSERT_EQ(index.has_value(), (stem + branch) % 2 == 0) << stem << " " << branch;
      if (index) {
        EXPECT_EQ(*index % 10, stem);
        EXPECT_EQ(*index % 12, branch);
      }
    }
  }
  EXPECT_FALSE(CycleIndex(-2, 0).has_value());
  EXPECT_FALSE(CycleIndex(10, 0).has_value());
  EXPECT_FALSE(CycleIndex(0, 12).has_value());
}

}  // namespace
}  // namespace tavoli
