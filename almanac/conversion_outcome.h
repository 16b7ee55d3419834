#pragma once
// What a conversion gives back: its result, or a refusal carrying the system's own text.
#include <optional>
#include <string_view>
#include <utility>

namespace tavoli {

enum class RefusalReason {
  LunarDateMissing,      // no month of the list holds that lunar date
  GregorianDateMissing,  // the Gregorian date does not exist in the year
  YearBeforeCycles,      // a year before -2636, the first counted sexagenary year
  GanzhiMismatch,        // stem and branch of different parity (or outside their ranges)
};

inline constexpr std::string_view LunarDateMissingText = "此農曆日期並不存在!";
inline constexpr std::string_view GregorianDateMissingText = "此公曆日期並不存在!";
inline constexpr std::string_view YearBeforeCyclesText = "輸入年份必須為公元-2636年或以後.";
inline constexpr std::string_view GanzhiMismatchText = "此干支組合並不合法!";

constexpr std::string_view RefusalText(RefusalReason reason) {
  switch (reason) {
    case RefusalReason::LunarDateMissing: return LunarDateMissingText;
    case RefusalReason::GregorianDateMissing: return GregorianDateMissingText;
    case RefusalReason::YearBeforeCycles: return YearBeforeCyclesText;
    case RefusalReason::GanzhiMismatch: return GanzhiMismatchText;
  }
  return {};
}

// Either a value or a refusal; never throws. Read value() only when ok().
template <class T>
class Conversion {
 public:
  Conversion(T value) : value_(std::move(value)) {}
  Conversion(RefusalReason reason) : reason_(reason) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const { return *value_; }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return &*value_; }
  // Meaningful only when !ok().
  RefusalReason reason() const { return reason_; }
  // The refusal's text; empty when the conversion succeeded.
  std::string_view refusal() const { return ok() ? std::string_view{} : RefusalText(reason_); }

 private:
  std::optional<T> value_;
  RefusalReason reason_ = RefusalReason::LunarDateMissing;
};

}  // namespace tavoli
