#pragma once
// Compiled years for the tests, each compiled once per test program.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "almanac/compile_year.h"

namespace tavoli::testing {

inline const YearAlmanac& CompiledYear(int year) {
  static std::map<int, std::unique_ptr<YearAlmanac>> years;
  auto& slot = years[year];
  if (!slot) {
    slot = std::make_unique<YearAlmanac>();
    slot->selectedYear = year;
    EXPECT_TRUE(CompileYear(*slot)) << year;
  }
  return *slot;
}

}  // namespace tavoli::testing
