#pragma once
// The sexagenary cycle shared by the day and year conversions.
#include <optional>
#include <string>

#include "core/julian_day.h"

namespace tavoli::internal {

// A stem 0..9 (甲..癸) and a branch 0..11 (子..亥), always wrapped into those ranges: the public
// Sexagenary without its name text, which SexagenaryName gives.
struct SexagenaryPair {
  int stem = 0;
  int branch = 0;
  bool operator==(const SexagenaryPair&) const = default;
};

// 0 h of 12 February 1993, a 甲子 day.
inline constexpr JD SexagenaryDayEpoch = 2449030.5L;
// -2636 (2637 BC) is a 甲子 year, the first year the conversions accept.
inline constexpr int FirstCycleYear = -2636;

constexpr int WrapStem(int stem) { return ((stem % 10) + 10) % 10; }
constexpr int WrapBranch(int branch) { return ((branch % 12) + 12) % 12; }

// The names of a stem and a branch joined, as years and days are named: SexagenaryName(4, 2) = "戊寅";
// -1 and 10 (12) wrap.
std::string SexagenaryName(int stem, int branch);
std::string SexagenaryName(const SexagenaryPair& name);

// CycleIndex 0..59 of a stem and branch; none when their parities differ or either is out of range.
std::optional<int> CycleIndex(int stem, int branch);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
