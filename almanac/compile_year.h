#pragma once
// Compiling the record of a year: the new moons, phases, terms, apsides and month numbers of
// selectedYear, from the core's astronomy.
#include <optional>

#include "almanac/year_almanac.h"
#include "core/progress.h"

namespace tavoli {

// Told the percentage after every term; asked between the steps of every term search whether to
// abandon the compilation.
using CompileProgress = Progress;

// Fills the record for almanac.selectedYear: a pass over the year before, then one over the year
// itself, whose results stay. Returns false when the compilation was abandoned, in which case the
// record holds no usable year.
bool CompileYear(YearAlmanac& almanac, const CompileProgress& progress = {});

// One pass over `year` (pass 0 or 1, for the percentages): overwrites every field except
// selectedYear, isLeapYear, yearStem and yearBranch and returns the leap month (0..12) of the lunar
// year that begins in `year`; none when abandoned.
std::optional<int> ComputeYearPass(YearAlmanac& almanac, int year, int pass, const CompileProgress& progress = {});

}  // namespace tavoli
