#pragma once
// The series kernels' instruction sets in the tests: every one this machine has in turn, or the one
// named by the environment variable TAVOLI_INSTRUCTION_SET (which only the tests and benchmarks
// read; the programs always take the widest).
#include <cstdlib>
#include <string>
#include <vector>

#include "core/series_instruction_set.h"

namespace tavoli::testing {

inline std::vector<InstructionSet> AvailableInstructionSets() {
  std::vector<InstructionSet> sets;
  for (InstructionSet s : {InstructionSet::Plain, InstructionSet::Sse2, InstructionSet::Avx2, InstructionSet::Avx512}) {
    if (HasInstructionSet(s)) sets.push_back(s);
  }
  return sets;
}

// Runs body(set) with each available set chosen, then chooses again the set that was in use.
template <class Body>
void ForEachInstructionSet(Body body) {
  const InstructionSet previous = SeriesInstructionSet();
  for (InstructionSet s : AvailableInstructionSets()) {
    SelectSeriesInstructionSet(s);
    body(s);
  }
  SelectSeriesInstructionSet(previous);
}

// The set named by TAVOLI_INSTRUCTION_SET: when the variable is unset, none (the widest stays);
// otherwise whether it names a set at all and whether this machine has it (it is then chosen).
struct EnvironmentChoice {
  std::string name;
  bool known = true;
  bool available = true;
};

inline EnvironmentChoice ChooseInstructionSetFromEnvironment() {
  const char* value = std::getenv("TAVOLI_INSTRUCTION_SET");
  if (value == nullptr || *value == '\0') return {};
  for (InstructionSet s : {InstructionSet::Plain, InstructionSet::Sse2, InstructionSet::Avx2, InstructionSet::Avx512}) {
    if (value == std::string(InstructionSetName(s))) return {value, true, SelectSeriesInstructionSet(s)};
  }
  return {value, false, false};
}

}  // namespace tavoli::testing
