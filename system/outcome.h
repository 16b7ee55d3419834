#pragma once
// What an operation that can fail gives back: its value, or why it failed. A failure of the
// system (a terminal, a file, a started program) is a Failure, the message the user reads, naming
// what failed and why. A date or year the almanac refuses is not one: that is the library's
// Result and its Refusal.
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace tavoli {

struct Failure {
  std::string message;
};

// The value of an operation whose success is all it gives.
struct Done {};

// F is the kind of failure: a Failure, or a front end's own (the command's carries its exit status).
template <class T = Done, class F = Failure>
class [[nodiscard]] Outcome {
  static_assert(!std::is_same_v<std::remove_cv_t<T>, F>, "an outcome's value is not its failure");

 public:
  Outcome() requires std::is_same_v<T, Done> : held_(std::in_place_index<0>) {}
  Outcome(T value) : held_(std::in_place_index<0>, std::move(value)) {}    // NOLINT: a value is an outcome
  Outcome(F failure) : held_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT: so is a failure

  bool ok() const noexcept { return held_.index() == 0; }
  explicit operator bool() const noexcept { return ok(); }

  const T& operator*() const& { return std::get<0>(held_); }
  T& operator*() & { return std::get<0>(held_); }
  T operator*() && { return std::move(std::get<0>(held_)); }
  const T* operator->() const { return &std::get<0>(held_); }
  T* operator->() { return &std::get<0>(held_); }

  // Only of an outcome that is not ok.
  const F& failure() const { return std::get<1>(held_); }

 private:
  std::variant<T, F> held_;
};

}  // namespace tavoli
