#pragma once
// The LunarMonthCode of a month number asked for with or without the leap mark.

namespace tavoli {

inline constexpr int LeapMonthCodeOffset = 100;

// month, or month + 100 for the leap month of that number.
constexpr int LunarMonthCodeOf(int month, bool leap) { return leap ? month + LeapMonthCodeOffset : month; }

}  // namespace tavoli
