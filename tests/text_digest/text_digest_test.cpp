// Every text of every year -103..4000 against the digests kept in tests/data/text_digest.txt, so
// that a shown value that differs on another platform or after a change fails here, by year and
// text. The years run in blocks that ctest -j runs side by side.
//
// After a deliberate change of shown texts, write the digests again and review the changed lines:
//   build/tests/text_digest/write_text_digest > tests/data/text_digest.txt
//   git diff -U0 tests/data/text_digest.txt    # the changed years, and which of their texts
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/core/instruction_sets.h"
#include "tests/text_digest/year_text_digests.h"

#ifndef TAVOLI_DIGEST_STRIDE
#define TAVOLI_DIGEST_STRIDE 1
#endif

namespace tavoli::testing {
namespace {

constexpr int FirstYear = -103;
constexpr int LastYear = 4000;
constexpr int BlockYears = 513;

// The kept lines by year.
std::map<int, std::string> KeptDigests() {
  std::map<int, std::string> lines;
  std::ifstream in(TAVOLI_TEXT_DIGEST_FILE);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    lines[std::stoi(line)] = line;
  }
  return lines;
}

// The first group whose digest differs between two lines of the same year.
std::string FirstDifferingGroup(const std::string& kept, const std::string& computed) {
  std::istringstream a(kept), b(computed);
  std::string year, x, y;
  a >> year;
  b >> year;
  for (const TextGroup& group : TextGroups) {
    a >> x;
    b >> y;
    if (x != y) return std::string(group.name) + " (kept " + x + ", now " + y + ")";
  }
  return "the line's form";
}

class TextDigest : public ::testing::TestWithParam<int> {};

TEST_P(TextDigest, EveryTextOfTheYearsIsAsKept) {
  const EnvironmentChoice choice = ChooseInstructionSetFromEnvironment();
  ASSERT_TRUE(choice.known) << "TAVOLI_INSTRUCTION_SET=" << choice.name << " names no instruction set";
  if (!choice.available) GTEST_SKIP() << "no " << choice.name << " kernel on this machine";
  static const std::map<int, std::string> kept = KeptDigests();
  ASSERT_FALSE(kept.empty()) << "no digests in " << TAVOLI_TEXT_DIGEST_FILE;
  const int begin = GetParam();
  const int end = std::min(begin + BlockYears - 1, LastYear);
  for (int year = begin; year <= end; ++year) {
    if (year != end && (year - begin) % TAVOLI_DIGEST_STRIDE != 0) continue;
    const auto found = kept.find(year);
    ASSERT_NE(found, kept.end()) << "no kept digest for " << year;
    const std::string computed = DigestLine(year, DigestYearTexts(year));
    // The first difference of the block is enough to start looking.
    ASSERT_EQ(computed, found->second) << year << ": " << FirstDifferingGroup(found->second, computed) << " differs";
  }
}

INSTANTIATE_TEST_SUITE_P(Years, TextDigest, ::testing::Range(FirstYear, LastYear + 1, BlockYears),
                         [](const ::testing::TestParamInfo<int>& info) {
                           const int y = info.param;
                           return (y < 0 ? "BC" + std::to_string(1 - y) : std::to_string(y));
                         });

}  // namespace
}  // namespace tavoli::testing
