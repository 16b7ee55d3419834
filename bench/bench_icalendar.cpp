// The iCalendar file of many years written in pieces beside the same file built whole: the time
// per year and what each holds at its peak (the process's largest resident size, so run the
// streamed one first: --benchmark_filter=ICalendar).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <string>
#include <string_view>

#include "tavoli/icalendar.h"

namespace {

using namespace std::chrono;

long PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void Report(benchmark::State& state, long long bytes, long peakBefore) {
  state.SetBytesProcessed(bytes);
  state.counters["years"] = static_cast<double>(state.range(0));
  state.counters["file_MB"] = static_cast<double>(bytes) / state.iterations() / 1e6;
  state.counters["peak_growth_MB"] = static_cast<double>(PeakResidentKilobytes() - peakBefore) / 1e3;
}

void BM_ICalendarOfYearsStreamed(benchmark::State& state) {
  const long peakBefore = PeakResidentKilobytes();
  long long bytes = 0;
  for (auto _ : state) {
    tavoli::WriteICalendarOfYears(2000, 2000 + static_cast<int>(state.range(0)) - 1, {}, sys_seconds{},
                                  [&bytes](std::string_view piece) {
                                    bytes += static_cast<long long>(piece.size());
                                    benchmark::DoNotOptimize(piece.data());
                                    return true;
                                  });
  }
  Report(state, bytes, peakBefore);
}
BENCHMARK(BM_ICalendarOfYearsStreamed)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ICalendarOfYearsWhole(benchmark::State& state) {
  const long peakBefore = PeakResidentKilobytes();
  long long bytes = 0;
  for (auto _ : state) {
    const auto file = tavoli::ICalendarOfYears(2000, 2000 + static_cast<int>(state.range(0)) - 1, {}, sys_seconds{});
    bytes += static_cast<long long>(file->size());
    benchmark::DoNotOptimize(file->data());
  }
  Report(state, bytes, peakBefore);
}
BENCHMARK(BM_ICalendarOfYearsWhole)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
