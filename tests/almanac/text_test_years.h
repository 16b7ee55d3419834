#pragma once
// Compiled years for the text tests, each compiled once per test program.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "almanac/big5.h"
#include "almanac/text_format.h"
#include "almanac/year_almanac.h"

namespace tavoli::testing {

inline const YearAlmanac& CompiledYear(int year) {
  static std::map<int, std::unique_ptr<YearAlmanac>> years;
  auto& slot = years[year];
  if (!slot) {
    slot = std::make_unique<YearAlmanac>();
    slot->SelectedYear = year;
    EXPECT_TRUE(CompileYear(*slot)) << year;
  }
  return *slot;
}

// The bytes a line takes in a report file.
inline std::string Big5Bytes(const std::string& utf8) {
  Big5Conversion big5 = EncodeBig5(utf8);
  EXPECT_TRUE(big5.ok) << "no Big5 code for \"" << big5.failedCharacter << "\" in: " << utf8;
  return big5.text;
}

inline int Big5Width(const std::string& utf8) { return static_cast<int>(Big5Bytes(utf8).size()); }

}  // namespace tavoli::testing
