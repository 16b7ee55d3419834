#pragma once
// What a conversion gives back: its value, or a refusal with the system's own text. Bad input is
// never an exception; only reading value() of a refused result throws std::bad_variant_access.
#include <string_view>
#include <utility>
#include <variant>

#include "tavoli/export.h"

namespace tavoli {

enum class Refusal {
  None,                  // no refusal: the result holds its value
  YearOutOfRange,        // "輸入年份必須為公元-103年至11000年."
  GregorianDateMissing,  // "此公曆日期並不存在!"
  LunarDateMissing,      // "此農曆日期並不存在!"
  YearBeforeCycles,      // "輸入年份必須為公元-2636年或以後."
  GanzhiMismatch,        // "此干支組合並不合法!"
  ICalendarYearOutOfRange,  // "輸入年份必須為公元2年至9998年.": a year an iCalendar file cannot hold
  AnniversaryEntryMalformed,  // "紀念日必須寫成 名稱:月:日 或 名稱:月:日:leap."
  AnniversaryNameInvalid,     // "紀念日名稱必須為不空白的 UTF-8 文字."
  RscaleRuleInexpressible,    // "閏月三十順延至翌日的規則無法以 RSCALE 重複規則寫出."
};

// The system's text of a refusal, UTF-8; empty for None.
TAVOLI_API std::string_view TextOf(Refusal refusal);

template <class T>
class Result {
 public:
  Result(T value) : outcome_(std::move(value)) {}
  Result(Refusal refusal) : outcome_(refusal) {}

  bool ok() const { return std::holds_alternative<T>(outcome_); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return std::get<T>(outcome_); }
  T&& value() && { return std::get<T>(std::move(outcome_)); }
  const T& operator*() const& { return value(); }
  const T* operator->() const { return &value(); }
  // None when the result holds a value.
  Refusal refusal() const { return ok() ? Refusal::None : std::get<Refusal>(outcome_); }
  // The refusal's text; empty when the result holds a value.
  std::string_view text() const { return ok() ? std::string_view{} : TextOf(std::get<Refusal>(outcome_)); }

 private:
  std::variant<T, Refusal> outcome_;
};

}  // namespace tavoli
