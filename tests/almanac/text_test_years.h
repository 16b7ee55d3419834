#pragma once
// Compiled years and Big5 helpers for the text tests.
#include <gtest/gtest.h>

#include <string>

#include "almanac/big5.h"
#include "almanac/text_format.h"
#include "almanac/year_almanac.h"
#include "tests/support/compiled_years.h"

namespace tavoli::testing {

// The bytes a line takes in a report file.
inline std::string Big5Bytes(const std::string& utf8) {
  Big5Conversion big5 = EncodeBig5(utf8);
  EXPECT_TRUE(big5.ok) << "no Big5 code for \"" << big5.failedCharacter << "\" in: " << utf8;
  return big5.text;
}

inline int Big5Width(const std::string& utf8) { return static_cast<int>(Big5Bytes(utf8).size()); }

}  // namespace tavoli::testing
