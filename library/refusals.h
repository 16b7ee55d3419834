#pragma once
// The almanac's refusals as the library's, and the library's own refusal of a year it does not
// compile.
#include <string_view>

#include "almanac/conversion_outcome.h"
#include "almanac/year_range.h"
#include "tavoli/dates.h"
#include "tavoli/result.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

inline constexpr std::string_view YearOutOfRangeText = "輸入年份必須為公元-103年至11000年.";
// A day that exists, asked of a compiled year it does not belong to.
inline constexpr std::string_view DayOutsideYearText = "此公曆日期並不在這一年內!";

Refusal RefusalOf(RefusalReason reason);
inline bool InCompiledRange(int year) { return InAlmanacYears(year); }
static_assert(FirstYear == FirstAlmanacYear && LastYear == LastAlmanacYear, "the public range is the almanac's");

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
