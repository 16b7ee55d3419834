#pragma once
// The almanac's refusals as the library's, and the library's own refusal of a year it does not
// compile.
#include <string_view>

#include "almanac/conversion_outcome.h"
#include "almanac/year_range.h"
#include "tavoli/dates.h"
#include "tavoli/result.h"

namespace tavoli {

inline constexpr std::string_view YearOutOfRangeText = "輸入年份必須為公元-103年至11000年.";

Refusal RefusalOf(RefusalReason reason);
inline bool InCompiledRange(int year) { return InAlmanacYears(year); }
static_assert(FirstYear == FirstAlmanacYear && LastYear == LastAlmanacYear, "the public range is the almanac's");

}  // namespace tavoli
