#pragma once
// Compiled years, Big5 and file helpers for the text tests.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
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

// The bytes a file of these lines must hold: Big5, every line ended by CR LF.
inline std::string Big5FileBytes(const TextLines& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += Big5Bytes(line) + "\r\n";
  return bytes;
}

// What a file holds, byte for byte ("" for a file that cannot be read).
inline std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace tavoli::testing
