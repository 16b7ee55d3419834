#pragma once
// What a file holds, byte for byte, for the tests that check written files.
#include <fstream>
#include <iterator>
#include <string>

namespace tavoli::testing {

// "" for a file that cannot be read.
inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace tavoli::testing
