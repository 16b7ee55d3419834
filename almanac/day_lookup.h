#pragma once
// Where a day falls in the compiled year: its lunation, its solar term, its sexagenary name.
// Shared by the month calendars, the tables, the holidays and the year notes.
#include <string>

#include "almanac/sexagenary_cycle.h"
#include "almanac/year_almanac.h"

namespace tavoli::internal {

// The lunation just before the first lunation i (0..lastLunation) whose newMoonDay[i] is after
// the day value s; lastLunation when there is none, 0 for a day before lunation 0.
int LunationOfDay(const YearAlmanac& almanac, JD s);
// Lunar day 1.. of day value s in lunation L.
int LunarDayOf(const YearAlmanac& almanac, JD s, int lunation);
// The smallest term t in first..last whose HKT day is the day value s, 0 when none is.
int TermOnDay(const YearAlmanac& almanac, JD s, int first, int last);
// Stem and branch of day value s (four bytes); 0 h of 12 February 1993 is 甲子.
std::string SexagenaryDayName(JD s);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
