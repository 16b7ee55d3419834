// The texts of the refusals, and what reading the value of a refused result throws: defined with
// the almanac, whose conversions give them, so that the programs have them without the library
// (which exports them).
#include "almanac/conversion_outcome.h"
#include "almanac/icalendar.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

std::string_view TextOf(Refusal refusal) {
  switch (refusal) {
    case Refusal::None: return {};
    case Refusal::YearOutOfRange: return YearOutOfRangeText;
    case Refusal::GregorianDateMissing: return GregorianDateMissingText;
    case Refusal::LunarDateMissing: return LunarDateMissingText;
    case Refusal::YearBeforeCycles: return YearBeforeCyclesText;
    case Refusal::SexagenaryMismatch: return SexagenaryMismatchText;
    case Refusal::ICalendarYearOutOfRange: return CalendarFileYearRangeText;
    case Refusal::AnniversaryEntryMalformed: return "紀念日必須寫成 名稱:月:日 或 名稱:月:日:leap.";
    case Refusal::AnniversaryNameInvalid: return "紀念日名稱必須為不空白的 UTF-8 文字.";
    case Refusal::RscaleRuleInexpressible: return "閏月三十順延至翌日的規則無法以 RSCALE 重複規則寫出.";
    case Refusal::DayOutsideYear: return DayOutsideYearText;
  }
  return {};
}

RefusedError::~RefusedError() = default;

const char* RefusedError::what() const noexcept {
  // Every text is a literal, so its view ends in a NUL.
  const std::string_view text = TextOf(refusal_);
  return text.empty() ? "tavoli::RefusedError" : text.data();
}

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
