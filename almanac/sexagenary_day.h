#pragma once
// Sexagenary days: the name of a day, and the days of a year that carry a given name.
#include <optional>
#include <vector>

#include "almanac/conversion_outcome.h"
#include "almanac/converted_date.h"
#include "almanac/sexagenary_cycle.h"
#include "almanac/year_almanac.h"

namespace tavoli::internal {

// Sexagenary day of the civil day `day` (a 0 h JD); right for days before the epoch too.
SexagenaryPair SexagenaryOfDay(JD day);

// The earliest day on or after 1 January of `year` named stem + branch, at most 59 days later.
// Refuses a year before -2636 ("輸入年份必須為公元-2636年或以後.") first, then a stem and branch
// of different parity ("此干支組合並不合法!"). Needs no compiled year.
Result<JD> FirstSexagenaryDate(int year, int stem, int branch);
// candidate + 60 while it stays on or before 31 December of `year`; none afterwards.
std::optional<JD> NextSexagenaryDate(int year, JD candidate);

// A found day of `year`; it carries its lunar date only when `year` is the compiled year.
ConvertedDate DescribeSexagenaryDate(const YearAlmanac& almanac, int year, JD day);

// The console form: every day of `year` with that name, in order, with the refusals above.
Result<std::vector<ConvertedDate>> SexagenaryDatesOfYear(const YearAlmanac& almanac, int year, int stem, int branch);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
