#pragma once
// A Gregorian (or, before 1582-10-15, Julian) date written as the tests read it: Date(1998, 5, 26).
#include "core/julian_day.h"

namespace tavoli::testing {

inline CalendarDate Date(int year, int month, int day) { return {year, month, day}; }

}  // namespace tavoli::testing
