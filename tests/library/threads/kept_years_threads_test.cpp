// The kept years of a Calendar under threads, with a compile of our own that can be held and
// timed: a year dropped while it compiles is not compiled a second time, and under many threads
// asking for more years than are kept no year is ever compiled twice at once.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "library/kept_years.h"

namespace {

using namespace std::chrono_literals;
using tavoli::KeptYears;

TEST(KeptYearsThreads, AYearDroppedWhileItCompilesIsNotCompiledAgain) {
  KeptYears<int> years(1);
  std::atomic<int> compilesOf1998{0};
  std::promise<void> entered, release;
  std::shared_future<void> released = release.get_future().share();
  const auto slowCompile = [&](int year) {
    ++compilesOf1998;
    entered.set_value();
    released.wait();
    return std::make_shared<const int>(year);
  };
  std::future<std::shared_ptr<const int>> first =
      std::async(std::launch::async, [&] { return years.Get(1998, slowCompile); });
  entered.get_future().wait();
  // 1999 takes the only slot while 1998 compiles; 1998 asked for again waits for that compile.
  EXPECT_EQ(*years.Get(1999, [](int year) { return std::make_shared<const int>(year); }), 1999);
  std::future<std::shared_ptr<const int>> second = std::async(std::launch::async, [&] {
    return years.Get(1998, [&](int year) {
      ++compilesOf1998;
      return std::make_shared<const int>(year);
    });
  });
  // Released once the second call has found the compiling slot.
  while (years.Use().found < 1) std::this_thread::sleep_for(1ms);
  release.set_value();
  const auto a = first.get();
  const auto b = second.get();
  EXPECT_EQ(a, b);
  EXPECT_EQ(compilesOf1998.load(), 1);
  EXPECT_EQ(years.Use().compiled, 2u);
}

TEST(KeptYearsThreads, NoYearCompilesTwiceAtOnceUnderMoreThreadsAndYearsThanSlots) {
  constexpr int Threads = 12;
  constexpr int Years = 10;
  constexpr int AsksPerThread = 400;
  KeptYears<int> years(3);
  std::array<std::atomic<int>, Years> inCompile{};
  std::atomic<int> twiceAtOnce{0}, wrong{0};
  const auto compile = [&](int year) {
    if (++inCompile[year] > 1) ++twiceAtOnce;
    std::this_thread::sleep_for(50us);
    --inCompile[year];
    return std::make_shared<const int>(year);
  };
  std::vector<std::thread> workers;
  for (int t = 0; t < Threads; ++t) {
    workers.emplace_back([&, t] {
      for (int k = 0; k < AsksPerThread; ++k) {
        // Each thread walks from its own year to the neighbours and sometimes far away.
        const int year = (t + k / 3 + (k % 7 == 0 ? 5 : 0)) % Years;
        if (*years.Get(year, compile) != year) ++wrong;
      }
    });
  }
  for (std::thread& w : workers) w.join();
  EXPECT_EQ(twiceAtOnce.load(), 0);
  EXPECT_EQ(wrong.load(), 0);
  const auto use = years.Use();
  EXPECT_EQ(use.found + use.compiled, static_cast<std::size_t>(Threads * AsksPerThread));
  EXPECT_GT(use.compiled, static_cast<std::size_t>(Years));  // years were dropped and compiled again
}

}  // namespace
