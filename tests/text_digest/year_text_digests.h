#pragma once
// Digests of every text the two programs show for one year, in groups, so that a changed shown
// value anywhere (a platform's arithmetic, a refactoring) is caught and named by year and group.
#include <array>
#include <cstdint>
#include <string>

namespace tavoli::testing {

struct TextGroup {
  const char* name;  // for messages: "report files", "console J output", ...
};

// In the order of the columns of tests/data/text_digest.txt.
inline constexpr std::array<TextGroup, 9> TextGroups = {{
    {"main window labels"},
    {"console year screen"},
    {"report files"},
    {"report files with sexagenary days"},
    {"whole-year file text"},
    {"whole-year printed text with sexagenary days"},
    {"console H output"},
    {"console J output"},
    {"console D output"},
}};

using YearDigests = std::array<std::uint32_t, TextGroups.size()>;

// Compiles the year and digests each group of its texts.
YearDigests DigestYearTexts(int year);

// "1998 0a1b2c3d ..." : the year and its digests in hexadecimal, as the kept file holds them.
std::string DigestLine(int year, const YearDigests& digests);

}  // namespace tavoli::testing
