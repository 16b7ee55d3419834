#pragma once
// Checks that hold whatever the fuzzer feeds: a failed one prints why and aborts, which
// libFuzzer reports as a crash with the input that caused it.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tavoli::fuzz {

[[noreturn]] inline void Fail(const std::string& what, const std::string& detail = {}) {
  std::fprintf(stderr, "\nFUZZ CHECK FAILED: %s\n%s\n", what.c_str(), detail.c_str());
  std::abort();
}

inline void Check(bool holds, const std::string& what, const std::string& detail = {}) {
  if (!holds) Fail(what, detail);
}

// Bytes as hex, for messages.
inline std::string Hex(const std::string& bytes) {
  std::string text;
  for (unsigned char c : bytes) {
    char part[4];
    std::snprintf(part, sizeof part, "%02x ", c);
    text += part;
  }
  return text;
}

}  // namespace tavoli::fuzz
