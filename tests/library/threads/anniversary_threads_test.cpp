// Anniversaries from several threads through one Calendar that keeps fewer years than they ask
// for: every list must be the one a calendar of their own gives.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "tavoli/tavoli.h"

namespace {

using namespace std::chrono;

TEST(LibraryAnniversaryThreads, OccurrencesFromSeveralThreadsAgreeWithACalendarOfTheirOwn) {
  constexpr int Threads = 6;
  const std::vector<tavoli::Anniversary> list = {*tavoli::Anniversary::Of({5, true, 1}),
                                                 *tavoli::Anniversary::Of({12, false, 30}, {true, false}),
                                                 *tavoli::Anniversary::Of({8, false, 30})};
  const auto window = [](int t) {
    const int first = 1990 + 3 * t;
    return std::pair{*tavoli::DayOf({first, 1, 1}), *tavoli::DayOf({first + 9, 12, 31})};
  };
  const tavoli::Calendar shared(4);
  std::vector<std::vector<std::vector<tavoli::AnniversaryOccurrence>>> found(Threads);
  std::vector<std::thread> workers;
  for (int t = 0; t < Threads; ++t) {
    workers.emplace_back([&, t] {
      const auto [first, last] = window(t);
      const auto occurrences = tavoli::OccurrencesOf(shared, list, first, last);
      if (occurrences) found[t] = *occurrences;
    });
  }
  for (std::thread& w : workers) w.join();
  for (int t = 0; t < Threads; ++t) {
    const auto [first, last] = window(t);
    const tavoli::Calendar own;
    EXPECT_EQ(found[t], *tavoli::OccurrencesOf(own, list, first, last)) << "thread " << t;
  }
}

}  // namespace
