// The benchmarks' entry point: the series kernels' instruction set is the widest this processor
// has, or the one named by TAVOLI_INSTRUCTION_SET (plain, sse2, avx2, avx512), and the summary
// names it ("instruction_set" in the context of --benchmark_format=json).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/series_instruction_set.h"

int main(int argc, char** argv) {
  using namespace tavoli;
  if (const char* forced = std::getenv("TAVOLI_INSTRUCTION_SET"); forced != nullptr && *forced != '\0') {
    bool chosen = false;
    for (InstructionSet s : {InstructionSet::Plain, InstructionSet::Sse2, InstructionSet::Avx2, InstructionSet::Avx512}) {
      if (forced == std::string(InstructionSetName(s))) chosen = SelectSeriesInstructionSet(s);
    }
    if (!chosen) {
      std::fprintf(stderr, "TAVOLI_INSTRUCTION_SET=%s: no such instruction set on this machine\n", forced);
      return 1;
    }
  }
  benchmark::AddCustomContext("instruction_set", InstructionSetName(SeriesInstructionSet()));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
