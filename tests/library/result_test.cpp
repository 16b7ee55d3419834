// Results that cannot dangle or lie, and the handles (Year, Calendar) that stay whole when moved
// from or dropped by the calendar. Run under AddressSanitizer by `make sanitize-test`.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tavoli/tavoli.h"

namespace {

using namespace std::chrono;
using tavoli::Calendar;
using tavoli::Refusal;
using tavoli::Result;
using tavoli::Year;

template <class R>
concept HasArrow = requires(R r) { std::forward<R>(r).operator->(); };
// -> points into the result: on a temporary it would point into what dies with the expression.
static_assert(HasArrow<Result<Year>&> && HasArrow<const Result<Year>&>);
static_assert(!HasArrow<Result<Year>> && !HasArrow<const Result<Year>>);
// A temporary gives its value away, never a reference into itself.
static_assert(std::is_same_v<decltype(*Year::Compile(1998)), Year>);
static_assert(std::is_same_v<decltype(Year::Compile(1998).value()), Year>);
static_assert(std::is_same_v<decltype(std::declval<Year>().months()), std::vector<tavoli::LunarMonth>>);
static_assert(std::is_same_v<decltype(std::declval<const Year&>().months()), const std::vector<tavoli::LunarMonth>&>);
static_assert(std::is_nothrow_move_constructible_v<Year> && std::is_nothrow_move_constructible_v<Calendar>);
// The earlier name of SexagenaryMismatch keeps compiling, as the same value, and moves no other.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
static_assert(Refusal::GanzhiMismatch == Refusal::SexagenaryMismatch);
#pragma GCC diagnostic pop
static_assert(static_cast<int>(Refusal::SexagenaryMismatch) == 5 && static_cast<int>(Refusal::ICalendarYearOutOfRange) == 6);

TEST(LibraryResult, ValueRefusalAndTheErrorOfReadingARefusal) {
  const Result<int> seven = 7;
  EXPECT_TRUE(seven.ok());
  EXPECT_EQ(seven.refusal(), Refusal::None);
  EXPECT_EQ(seven.text(), "");
  const Result<int> refused = Refusal::YearOutOfRange;
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.text(), "輸入年份必須為公元-103年至11000年.");
  try {
    (void)refused.value();
    ADD_FAILURE() << "value() of a refusal gave a value";
  } catch (const tavoli::RefusedError& error) {
    EXPECT_STREQ(error.what(), "輸入年份必須為公元-103年至11000年.");
    EXPECT_EQ(error.refusal(), Refusal::YearOutOfRange);
  }
  EXPECT_THROW((void)*Year::Compile(20000), tavoli::RefusedError);
  // None is no refusal: a Result cannot be made of it.
  EXPECT_THROW(Result<int>{Refusal::None}, std::invalid_argument);
}

TEST(LibraryResult, ValueOrAndThenTransformAsExpectedHasThem) {
  const Result<int> seven = 7;
  const Result<int> refused = Refusal::SexagenaryMismatch;
  EXPECT_EQ(seven.value_or(0), 7);
  EXPECT_EQ(refused.value_or(0), 0);
  const auto half = [](int v) -> Result<int> {
    if (v % 2 != 0) return Refusal::LunarDateMissing;
    return v / 2;
  };
  EXPECT_EQ(Result<int>(8).and_then(half).value(), 4);
  EXPECT_EQ(seven.and_then(half).refusal(), Refusal::LunarDateMissing);
  EXPECT_EQ(refused.and_then(half).refusal(), Refusal::SexagenaryMismatch);
  const Result<std::string> text = seven.transform([](int v) { return std::to_string(v); });
  EXPECT_EQ(*text, "7");
  EXPECT_EQ(refused.transform([](int v) { return std::to_string(v); }).refusal(), Refusal::SexagenaryMismatch);
  // On a temporary the value moves along.
  Result<std::vector<int>> list = std::vector<int>{1, 2, 3};
  const std::vector<int> moved = std::move(list).value();
  EXPECT_EQ(moved.size(), 3u);
  const auto year = tavoli::Year::Compile(1998).transform([](Year y) { return y.gregorianYear(); });
  EXPECT_EQ(year.value_or(0), 1998);
}

TEST(LibraryResult, LoopsOverATemporarysMonthsHoldTheirOwnCopy) {
  std::size_t seen = 0;
  for (const auto& m : Year::Compile(1998).value().months()) seen += m.name.empty() ? 0 : 1;
  for (const auto& m : (*Year::Compile(1998)).months()) seen += m.name.empty() ? 0 : 1;
  for (const auto& o : Calendar().ToLunar(sys_days{1998y / January / 28}).value().observances) seen += o.name.empty() ? 0 : 1;
  EXPECT_EQ(seen, 2 * Year::Compile(1998).value().months().size() + 1);
}

TEST(LibraryResult, AYearMovedFromKeepsItsYear) {
  Year year = *Year::Compile(1998);
  const Year moved = std::move(year);
  EXPECT_EQ(moved.gregorianYear(), 1998);
  // Moved from, it answers as a copy would (it shares the compiled data).
  EXPECT_EQ(year.gregorianYear(), 1998);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(year.months().size(), moved.months().size());
  EXPECT_EQ(year.ToLunar(6, 24).value().monthName, "閏五月");
  Year other = *Year::Compile(2027);
  other = std::move(year);
  EXPECT_EQ(other.gregorianYear(), 1998);
  EXPECT_EQ(year.terms().size(), 24u);
}

TEST(LibraryResult, YearsOfACalendarOutliveTheirEviction) {
  Calendar calendar(1);
  const auto year = calendar.YearOf(1998);
  const auto& months = year->months();
  const std::string name = months.front().name;
  for (int y = 1999; y <= 2002; ++y) ASSERT_TRUE(calendar.YearOf(y).ok());
  EXPECT_EQ(months.front().name, name);
  EXPECT_EQ(months.size(), Year::Compile(1998).value().months().size());
}

TEST(LibraryResult, ACalendarMovedFromGoesOnAnswering) {
  Calendar calendar(4);
  Calendar moved = std::move(calendar);
  const sys_days day{1998y / June / 24};
  EXPECT_EQ(moved.ToLunar(day).value().monthName, "閏五月");
  EXPECT_EQ(calendar.ToLunar(day).value().monthName, "閏五月");  // NOLINT(bugprone-use-after-move)
  std::vector<Calendar> calendars;
  calendars.push_back(std::move(moved));
  calendars.emplace_back(2);
  EXPECT_EQ(calendars[0].ToLunar(day).value().dayOfMonth, 1);
}

}  // namespace
