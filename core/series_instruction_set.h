#pragma once
// The instruction set whose kernel sums the periodic series: the widest this processor has, chosen
// once at start. All of them give instants within 1e-12 day of each other; benchmarks and tests
// may choose another to compare them.
namespace tavoli::internal {

// Plain is the one-term-at-a-time kernel of processors that have none of the others.
enum class InstructionSet { Plain, Sse2, Avx2, Avx512 };

InstructionSet SeriesInstructionSet();
// "plain", "sse2", "avx2", "avx512".
const char* InstructionSetName(InstructionSet set);
// Whether this processor and this build have the set's kernel.
bool HasInstructionSet(InstructionSet set);
// Returns false, and leaves the choice as it was, when the set is missing.
bool SelectSeriesInstructionSet(InstructionSet set);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
