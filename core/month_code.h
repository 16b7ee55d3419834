#pragma once
// LunarMonthCode: the number 1..12 of a lunar month, plus LeapMark for a leap month (閏五月 is
// 105). Every place that reads or builds a code goes through these.
namespace tavoli::internal {

inline constexpr int LeapMark = 100;

constexpr bool IsLeapMonthCode(int code) { return code > LeapMark; }
// The month's number 1..12, leap or not.
constexpr int MonthOfCode(int code) { return code % LeapMark; }
// The code of the leap month that repeats month 1..12.
constexpr int LeapCodeOf(int month) { return month + LeapMark; }

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
