// What the library adds to a compiled year: Year::Compile (the almanac's CompileYear, then the
// library's months, terms, phases, holidays, notes and the table of every day) beside CompileYear
// alone, on the same years in one run. Counter Year_Compile_per_CompileYear: their ratio.
#include <benchmark/benchmark.h>

#include <chrono>

#include "almanac/compile_year.h"
#include "tavoli/year.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_YearCompileAgainstCompileYear(benchmark::State& state) {
  int year = 1901;
  Clock::duration library{}, almanac{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    tavoli::YearAlmanac a;
    a.selectedYear = year;
    benchmark::DoNotOptimize(tavoli::CompileYear(a));
    const Clock::time_point between = Clock::now();
    benchmark::DoNotOptimize(tavoli::Year::Compile(year));
    library += Clock::now() - between;
    almanac += between - start;
    year = year >= 2100 ? 1901 : year + 1;
  }
  const auto us = [&](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(state.iterations());
  };
  state.counters["Year_Compile_us"] = us(library);
  state.counters["CompileYear_us"] = us(almanac);
  state.counters["Year_Compile_per_CompileYear"] = us(library) / us(almanac);
}
BENCHMARK(BM_YearCompileAgainstCompileYear)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
