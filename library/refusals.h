#pragma once
// The library's own refusal of a year it does not compile.
#include <string_view>

#include "almanac/conversion_outcome.h"
#include "tavoli/dates.h"
#include "tavoli/result.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

inline bool InCompiledRange(int year) { return CompilableYear(year).ok(); }

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
