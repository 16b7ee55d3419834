#pragma once
// The Big5 bytes of the texts under test, as report files, exports and printed pages hold them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "almanac/big5.h"

namespace tavoli::testing {

// The bytes a line takes in a report file; a character without a Big5 code fails the test.
inline std::string Big5Bytes(const std::string& utf8) {
  Big5Conversion big5 = EncodeBig5(utf8);
  EXPECT_TRUE(big5) << "no Big5 code for \"" << big5.failure().character << "\" in: " << utf8;
  return big5 ? *big5 : std::string();
}

inline int Big5Width(const std::string& utf8) { return static_cast<int>(Big5Bytes(utf8).size()); }

// The bytes a file of these lines must hold: Big5, every line ended by CR LF.
inline std::string Big5FileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += Big5Bytes(line) + "\r\n";
  return bytes;
}

}  // namespace tavoli::testing
