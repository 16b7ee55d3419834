#pragma once
// What a conversion gives back: its value, or a refusal with the system's own text. Bad input is
// never an exception; only reading the value of a refused result throws (tavoli::RefusedError).
//
// A Result that is a temporary gives its value away rather than a reference into itself:
// `*Year::Compile(1998)` and `.value()` move the value out, and `->` on a temporary does not
// compile, since what it points into would die at the end of the expression (as in
// `for (auto& m : Year::Compile(1998)->months())`). Hold the result in a variable, or write
// `Year::Compile(1998).value().months()`.
#include <exception>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "tavoli/export.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

enum class Refusal {
  None,                  // no refusal: what refusal() of a result holding its value says
  YearOutOfRange,        // "輸入年份必須為公元-103年至11000年."
  GregorianDateMissing,  // "此公曆日期並不存在!"
  LunarDateMissing,      // "此農曆日期並不存在!"
  YearBeforeCycles,      // "輸入年份必須為公元-2636年或以後."
  SexagenaryMismatch,    // "此干支組合並不合法!"
  // The earlier name of SexagenaryMismatch, the same value.
  GanzhiMismatch [[deprecated("use Refusal::SexagenaryMismatch")]] = SexagenaryMismatch,
  ICalendarYearOutOfRange,  // "輸入年份必須為公元2年至9998年.": a year an iCalendar file cannot hold
  AnniversaryEntryMalformed,  // "紀念日必須寫成 名稱:月:日 或 名稱:月:日:leap."
  AnniversaryNameInvalid,     // "紀念日名稱必須為不空白的 UTF-8 文字."
  RscaleRuleInexpressible,    // "閏月三十順延至翌日的規則無法以 RSCALE 重複規則寫出."
  DayOutsideYear,        // "此公曆日期並不在這一年內!": a day that exists, asked of another compiled year
};

// The system's text of a refusal, UTF-8 and ended by a NUL; empty for None.
TAVOLI_API std::string_view TextOf(Refusal refusal);

// What reading the value of a refused Result throws; what() is the refusal's text.
class TAVOLI_API RefusedError : public std::exception {
 public:
  explicit RefusedError(Refusal refusal) noexcept : refusal_(refusal) {}
  ~RefusedError() override;
  const char* what() const noexcept override;
  Refusal refusal() const noexcept { return refusal_; }

 private:
  Refusal refusal_;
};

template <class T>
class Result;

namespace detail {
template <class R>
struct IsResult : std::false_type {};
template <class U>
struct IsResult<Result<U>> : std::true_type {};
}  // namespace detail

template <class T>
class [[nodiscard]] Result {
  static_assert(!std::is_reference_v<T> && !std::is_same_v<std::remove_cv_t<T>, Refusal>,
                "a Result holds a value of its own");

 public:
  using value_type = T;

  Result(const T& value) : outcome_(std::in_place_index<0>, value) {}
  Result(T&& value) : outcome_(std::in_place_index<0>, std::move(value)) {}
  // A refusal; Refusal::None is none, and throws std::invalid_argument.
  Result(Refusal refusal) : outcome_(std::in_place_index<1>, Refused(refusal)) {}

  bool ok() const noexcept { return outcome_.index() == 0; }
  bool has_value() const noexcept { return ok(); }
  explicit operator bool() const noexcept { return ok(); }

  const T& value() const& { return Held(*this); }
  T& value() & { return Held(*this); }
  T value() && { return std::move(Held(*this)); }
  T value() const&& { return Held(*this); }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  T operator*() && { return std::move(*this).value(); }
  T operator*() const&& { return value(); }
  const T* operator->() const& { return &value(); }
  T* operator->() & { return &value(); }
  const T* operator->() const&& = delete;  // points into a temporary: hold the Result, or use value()

  template <class U>
  T value_or(U&& otherwise) const& {
    return ok() ? std::get<0>(outcome_) : static_cast<T>(std::forward<U>(otherwise));
  }
  template <class U>
  T value_or(U&& otherwise) && {
    return ok() ? std::move(std::get<0>(outcome_)) : static_cast<T>(std::forward<U>(otherwise));
  }

  // f(value) gives a Result of its own, which this gives back; a refusal passes through.
  template <class F>
  auto and_then(F&& f) const& {
    using R = std::remove_cvref_t<std::invoke_result_t<F, const T&>>;
    static_assert(detail::IsResult<R>::value, "and_then's function gives a tavoli::Result");
    if (!ok()) return R(refusal());
    return std::invoke(std::forward<F>(f), std::get<0>(outcome_));
  }
  template <class F>
  auto and_then(F&& f) && {
    using R = std::remove_cvref_t<std::invoke_result_t<F, T&&>>;
    static_assert(detail::IsResult<R>::value, "and_then's function gives a tavoli::Result");
    if (!ok()) return R(refusal());
    return std::invoke(std::forward<F>(f), std::get<0>(std::move(outcome_)));
  }
  // f(value) as a Result; a refusal passes through.
  template <class F>
  auto transform(F&& f) const& {
    using U = std::remove_cv_t<std::invoke_result_t<F, const T&>>;
    if (!ok()) return Result<U>(refusal());
    return Result<U>(std::invoke(std::forward<F>(f), std::get<0>(outcome_)));
  }
  template <class F>
  auto transform(F&& f) && {
    using U = std::remove_cv_t<std::invoke_result_t<F, T&&>>;
    if (!ok()) return Result<U>(refusal());
    return Result<U>(std::invoke(std::forward<F>(f), std::get<0>(std::move(outcome_))));
  }

  // None when the result holds a value.
  Refusal refusal() const noexcept { return ok() ? Refusal::None : std::get<1>(outcome_); }
  // The refusal's text; empty when the result holds a value.
  std::string_view text() const { return TextOf(refusal()); }

 private:
  static Refusal Refused(Refusal refusal) {
    if (refusal == Refusal::None) throw std::invalid_argument("tavoli::Result: Refusal::None is not a refusal");
    return refusal;
  }
  template <class Self>
  static auto& Held(Self& self) {
    if (!self.ok()) throw RefusedError(std::get<1>(self.outcome_));
    return std::get<0>(self.outcome_);
  }

  std::variant<T, Refusal> outcome_;
};

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
