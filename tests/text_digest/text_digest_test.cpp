// Every text of every year -103..4000 against the digests kept in tests/data/text_digest.txt, so
// that a shown value that differs on another platform or after a change fails here, by year and
// text. The years run in blocks that ctest -j runs side by side.
//
// The kept digests are those of x87's 80-bit long double. Where long double is IEEE quad (arm64),
// the instants differ from x87's in the last places, and the last of the 15 digits of a few J
// values with them (a value within an x87 unit of a rounding half); text_digest_quad.txt holds
// the lines of those years as they are there, so they are pinned too.
//
// After a deliberate change of shown texts, write the digests again and review the changed lines:
//   build/tests/text_digest/write_text_digest > tests/data/text_digest.txt
//   git diff -U0 tests/data/text_digest.txt    # the changed years, and which of their texts
// then, from the arm64 build (make arm64-test), the quad lines:
//   cd build-arm64 && qemu-aarch64 tests/text_digest/write_text_digest
//       --differing-from ../tests/data/text_digest.txt > ../tests/data/text_digest_quad.txt
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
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

// The lines of a digest file by year, over those already in `lines`.
void ReadDigests(const char* path, std::map<int, std::string>& lines) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    lines[std::stoi(line)] = line;
  }
}

// The kept lines by year, for this platform's long double.
std::map<int, std::string> KeptDigests() {
  std::map<int, std::string> lines;
  ReadDigests(TAVOLI_TEXT_DIGEST_FILE, lines);
  if (std::numeric_limits<long double>::digits == 113) ReadDigests(TAVOLI_TEXT_DIGEST_QUAD_FILE, lines);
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
