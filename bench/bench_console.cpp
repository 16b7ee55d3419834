// The console's compile step (percentage line and looks at the keyboard, on the in-memory screen)
// beside the bare CompileYear of the same years, in one run: what the console adds to a compile.
#include <benchmark/benchmark.h>

#include <chrono>

#include "almanac/compile_year.h"
#include "console/screens/compile_step.h"
#include "console/terminal/memory_console.h"
#include "console/screens/program_values.h"

namespace {

using namespace tavoli;

void BM_ConsoleCompileStepAgainstCompileYear(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int FirstYear = -103;
  constexpr int Years = 11000 - FirstYear + 1;
  constexpr int Stride = 4099;  // a prime: every year once before any comes again
  YearAlmanac bare;
  ProgramValues values;
  MemoryConsole console;
  console.KeepScreensAtReads(false);
  Clock::duration compile{}, step{};
  long n = 0;
  for (auto _ : state) {
    const int year = FirstYear + static_cast<int>(n++ * Stride % Years);
    const Clock::time_point t0 = Clock::now();
    bare.selectedYear = year;
    benchmark::DoNotOptimize(CompileYear(bare));
    const Clock::time_point t1 = Clock::now();
    values.almanac.selectedYear = year;
    console.MoveCursor(1, 14);
    benchmark::DoNotOptimize(CompileStep(console, values));
    const Clock::time_point t2 = Clock::now();
    compile += t1 - t0;
    step += t2 - t1;
  }
  const double runs = static_cast<double>(state.iterations());
  const auto ms = [runs](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / runs; };
  state.counters["CompileYear_ms"] = ms(compile);
  state.counters["CompileStep_ms"] = ms(step);
  state.counters["CompileStep_per_CompileYear"] = ms(step) / ms(compile);
}
BENCHMARK(BM_ConsoleCompileStepAgainstCompileYear)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
