// Cost per call of the core's three hot operations.
#include <benchmark/benchmark.h>

#include "core/moon_phase.h"
#include "core/sun.h"

namespace {

using namespace tavoli;

void BM_SunLongitude(benchmark::State& state) {
  JD j = 2451545;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SunLongitude(j));
    j += 15.2L;  // a fresh instant every call, as in a term search
    if (j > 3182000) j = 1683500;
  }
}
BENCHMARK(BM_SunLongitude);

// The 106-term nutation alone, the second largest share of a SunLongitude after the VSOP87 series.
void BM_NutationInLongitude(benchmark::State& state) {
  JD j = 2451545;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NutationInLongitude(j));
    j += 15.2L;
    if (j > 3182000) j = 1683500;
  }
}
BENCHMARK(BM_NutationInLongitude);

void BM_SolarTermJD(benchmark::State& state) {
  int term = 1;
  int year = 1900;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SolarTermJD(term, year));
    if (++term > 30) {
      term = 1;
      year = year >= 2100 ? 1900 : year + 1;
    }
  }
}
BENCHMARK(BM_SolarTermJD);

void BM_MoonPhaseJD(benchmark::State& state) {
  int lunation = -1237;
  int phase = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MoonPhaseJD(lunation, phase));
    if (++phase > 3) {
      phase = 0;
      lunation = lunation >= 1237 ? -1237 : lunation + 1;
    }
  }
}
BENCHMARK(BM_MoonPhaseJD);

// Two passes' worth of instants asked of the core one by one, without the sharing of CompileYear:
// per pass the 冬至 before it, terms 1..30 (its year's 24 and the next year's first six), the next
// year's 立春 and 雨水 again, and the four phases of 18 lunations from just before its year. A
// compiled year asks the core for less: its two passes share the instants they both need and
// compute each one once (BM_CompileYear gives the whole of it).
void BM_CoreInstantsOfAYear(benchmark::State& state) {
  int year = 1900;
  for (auto _ : state) {
    for (int pass = year - 1; pass <= year; ++pass) {
      benchmark::DoNotOptimize(SolarTermJD(24, pass - 1));
      for (int term = 1; term <= 30; ++term) benchmark::DoNotOptimize(SolarTermJD(term, pass));
      benchmark::DoNotOptimize(SolarTermJD(3, pass + 1));
      benchmark::DoNotOptimize(SolarTermJD(4, pass + 1));
      const int first = static_cast<int>(Round((pass - 2000) * 12.3685L)) - 1;
      for (int k = first; k < first + 18; ++k) {
        for (int phase = 0; phase < 4; ++phase) benchmark::DoNotOptimize(MoonPhaseJD(k, phase));
      }
    }
    year = year >= 2100 ? 1900 : year + 1;
  }
}
BENCHMARK(BM_CoreInstantsOfAYear)->Unit(benchmark::kMicrosecond);

}  // namespace
