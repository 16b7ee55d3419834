// One Calendar shared by several threads: each converts days of years that the others ask for at
// the same time, while the calendar keeps fewer years than are asked for, so that years are
// compiled, shared, dropped and compiled again under the threads' feet. Every answer must be the
// one a year compiled alone gives.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "tavoli/tavoli.h"

namespace {

using namespace std::chrono;

constexpr int Threads = 8;
constexpr int FirstYear = 1995;
constexpr int Years = 8;
constexpr std::size_t YearsKept = 3;

struct Answer {
  int month = 0;
  bool leap = false;
  int day = 0;
  bool operator==(const Answer&) const = default;
};

Answer AnswerOf(const tavoli::LunarDay& d) { return {d.month, d.leap, d.dayOfMonth}; }

// Day k of thread t: every thread walks the same years, each from its own start.
sys_days DayOf(int thread, int k) {
  const int year = FirstYear + (thread + k) % Years;
  return sys_days{std::chrono::year{year} / January / 1} + days{(k * 37 + thread * 11) % 365};
}

TEST(LibraryCalendarThreads, ConversionsFromSeveralThreadsAgreeWithYearsCompiledAlone) {
  constexpr int DaysPerThread = 160;
  std::vector<tavoli::Year> alone;
  for (int y = 0; y < Years; ++y) alone.push_back(*tavoli::Year::Compile(FirstYear + y));

  const tavoli::Calendar calendar(YearsKept);
  std::vector<std::vector<Answer>> answers(Threads, std::vector<Answer>(DaysPerThread));
  std::vector<int> refused(Threads, 0);
  std::vector<std::thread> workers;
  for (int t = 0; t < Threads; ++t) {
    workers.emplace_back([&, t] {
      for (int k = 0; k < DaysPerThread; ++k) {
        const auto lunar = calendar.ToLunar(DayOf(t, k));
        if (!lunar) {
          ++refused[t];
          continue;
        }
        answers[t][k] = AnswerOf(*lunar);
        // A Year handed out stays whole while the calendar drops it.
        if (k % 40 == 0) {
          const auto year = calendar.YearOf(FirstYear + k % Years);
          if (!year || year->months().empty()) ++refused[t];
        }
      }
    });
  }
  for (std::thread& w : workers) w.join();

  for (int t = 0; t < Threads; ++t) {
    EXPECT_EQ(refused[t], 0) << "thread " << t;
    for (int k = 0; k < DaysPerThread; ++k) {
      const sys_days day = DayOf(t, k);
      const int y = static_cast<int>(year_month_day{day}.year()) - FirstYear;
      EXPECT_EQ(answers[t][k], AnswerOf(*alone[y].ToLunar(day))) << "thread " << t << " day " << k;
    }
  }
}

}  // namespace
