// Writes the digest lines of every year -103..4000 to standard output, in the form of
// tests/data/text_digest.txt (see text_digest_test.cpp for when to run it); with
// --differing-from FILE only the lines that differ from those of FILE.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/core/instruction_sets.h"
#include "tests/text_digest/year_text_digests.h"

// TAVOLI_INSTRUCTION_SET holds the series kernels to one set, as in the tests.
int main(int argc, char** argv) {
  std::set<std::string> others;
  if (argc == 3 && std::strcmp(argv[1], "--differing-from") == 0) {
    std::ifstream in(argv[2]);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", argv[2]);
      return 1;
    }
    for (std::string line; std::getline(in, line);) others.insert(line);
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: %s [--differing-from FILE]\n", argv[0]);
    return 2;
  }
  const tavoli::testing::EnvironmentChoice choice = tavoli::testing::ChooseInstructionSetFromEnvironment();
  if (!choice.known || !choice.available) {
    std::fprintf(stderr, "TAVOLI_INSTRUCTION_SET=%s: no such kernel here\n", choice.name.c_str());
    return 1;
  }
  constexpr int FirstYear = -103;
  constexpr int LastYear = 4000;
  std::vector<std::string> lines(LastYear - FirstYear + 1);
  const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 6u));
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w) {
    threads.emplace_back([&lines, w, workers] {
      for (int year = FirstYear + w; year <= LastYear; year += workers) {
        lines[year - FirstYear] = tavoli::testing::DigestLine(year, tavoli::testing::DigestYearTexts(year));
      }
    });
  }
  for (std::thread& t : threads) t.join();
  std::printf("# year");
  for (const tavoli::testing::TextGroup& group : tavoli::testing::TextGroups) std::printf(" | %s", group.name);
  std::printf("\n");
  for (const std::string& line : lines) {
    if (!others.contains(line)) std::printf("%s\n", line.c_str());
  }
  return 0;
}
