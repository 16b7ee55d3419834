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

}  // namespace
