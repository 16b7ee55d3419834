#pragma once
// The Gregorian years the almanac compiles, both included (104 BC to AD 11000): the console
// program and the library take all of them, the desktop program a part.
namespace tavoli::internal {

inline constexpr int FirstAlmanacYear = -103;
inline constexpr int LastAlmanacYear = 11000;

constexpr bool InAlmanacYears(int year) { return year >= FirstAlmanacYear && year <= LastAlmanacYear; }

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
