// Lunar anniversaries through one Calendar whose years are compiled: a family's hundred dates over
// a hundred years, all at once and one by one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "tavoli/anniversary.h"
#include "tavoli/calendar.h"

namespace {

using namespace std::chrono;

// The fixed seed gives both benchmarks the same hundred dates, so their times per pass can be
// compared.
std::vector<tavoli::Anniversary> HundredAnniversaries() {
  std::mt19937 random(19980624);
  std::uniform_int_distribution<int> month(1, 12), day(1, 30), coin(0, 9);
  std::vector<tavoli::Anniversary> list;
  for (int i = 0; i < 100; ++i) {
    // Braced initialisers are evaluated left to right, so the draws keep a fixed order: both rule
    // flags, then month, flag and day. Reordering them changes the dates. Each flag is true for
    // one coin value in ten.
    const tavoli::AnniversaryRule rule{coin(random) == 0, coin(random) == 0};
    list.push_back(*tavoli::Anniversary::Of({month(random), coin(random) == 0, day(random)}, rule));
  }
  return list;
}

// Both ends together span 100 calendar years, the factor 100 in the one-by-one item count.
const sys_days First = sys_days{2000y / January / 1};
const sys_days Last = sys_days{2099y / December / 31};

void BM_HundredAnniversariesOverAHundredYears(benchmark::State& state) {
  const std::vector<tavoli::Anniversary> list = HundredAnniversaries();
  const tavoli::Calendar calendar;
  benchmark::DoNotOptimize(tavoli::OccurrencesOf(calendar, list, First, Last));  // compiles the years
  std::size_t occurrences = 0;
  for (auto _ : state) {
    const auto found = tavoli::OccurrencesOf(calendar, list, First, Last);
    // Reset on each pass so that the total covers one pass; it is multiplied by the iterations
    // below.
    occurrences = 0;
    for (const auto& of : *found) occurrences += of.size();
    benchmark::DoNotOptimize(occurrences);
  }
  state.counters["occurrences"] = static_cast<double>(occurrences);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(occurrences));
}
BENCHMARK(BM_HundredAnniversariesOverAHundredYears)->Unit(benchmark::kMicrosecond);

void BM_HundredAnniversariesOneByOne(benchmark::State& state) {
  const std::vector<tavoli::Anniversary> list = HundredAnniversaries();
  const tavoli::Calendar calendar;
  benchmark::DoNotOptimize(tavoli::OccurrencesOf(calendar, list, First, Last));
  for (auto _ : state) {
    for (const tavoli::Anniversary& a : list) benchmark::DoNotOptimize(tavoli::OccurrencesOf(calendar, a, First, Last));
  }
  // Items here are anniversary-years, 100 × 100 = 10,000 a pass, not occurrences found, so compare
  // the two benchmarks by time, not by item rate.
  state.SetItemsProcessed(state.iterations() * static_cast<long>(list.size()) * 100);
}
BENCHMARK(BM_HundredAnniversariesOneByOne)->Unit(benchmark::kMicrosecond);

}  // namespace
