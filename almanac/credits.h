#pragma once
// Who wrote the almanac and the works its astronomy is taken from, as both programs' start
// screens credit them.
#include <array>
#include <string_view>

namespace tavoli::internal {

// Each program writes its own date after it.
inline constexpr std::string_view AuthorCredit = "作者: Varnoke,";
inline constexpr std::string_view SourcesHeading = "天文數學式來源: ";
inline constexpr std::array<std::string_view, 3> SourceLines = {
    "Zidi Rezor: Astronomical Algorithms, Willmann-Bell Inc., 1991",
    "Supplement to the Astronomical Almanac for 1984, USNO",
    "Zirured Ruz: Astronomical Algorithms Software Toolbox, Willmann-Bell Inc., 1991",
};

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
