/*
 * Picks the kernel that sums the periodic series and lets callers replace it while running. The
 * first query or selection probes the processor, widest set first, and stores the result in one
 * shared pair of atomics; a later selection overwrites that pair, and sums started afterwards read
 * the new kernel from it.
 */
#include "core/series_instruction_set.h"

#include <atomic>
#include <limits>

#include "core/series_kernel.h"

namespace tavoli::internal {

namespace {

// The vector kernels pair double-precision sums with the x87 extended reals of the secular parts.
#if defined(TAVOLI_X86_SERIES_KERNELS) && (defined(__x86_64__) || defined(__i386__))
constexpr bool HasVectorKernels = std::numeric_limits<long double>::digits == 64;
#else
constexpr bool HasVectorKernels = false;
#endif

const SeriesKernel* KernelOf(InstructionSet set) {
#if defined(TAVOLI_X86_SERIES_KERNELS) && (defined(__x86_64__) || defined(__i386__))
  // Where long double is not the 64-bit-significand x87 format (53 bits, say), only Plain gets a
  // kernel, even on x86.
  if (HasVectorKernels) {
    // Needed before the support queries in case a sum is asked for during static initialization,
    // before the runtime has gathered the processor's features.
    __builtin_cpu_init();
    switch (set) {
      case InstructionSet::Sse2: return __builtin_cpu_supports("sse2") ? &Sse2SeriesKernel : nullptr;
      case InstructionSet::Avx2:
        // Both features must be present: a processor with AVX2 but no FMA gets null here, and
        // Widest goes on to Sse2.
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") ? &Avx2SeriesKernel : nullptr;
      case InstructionSet::Avx512: return __builtin_cpu_supports("avx512f") ? &Avx512SeriesKernel : nullptr;
      case InstructionSet::Plain: break;
    }
  }
#endif
  return set == InstructionSet::Plain ? &PlainSeriesKernel : nullptr;
}

InstructionSet Widest() {
  for (InstructionSet set : {InstructionSet::Avx512, InstructionSet::Avx2, InstructionSet::Sse2}) {
    if (KernelOf(set) != nullptr) return set;
  }
  return InstructionSet::Plain;
}

struct Choice {
  std::atomic<InstructionSet> set;
  std::atomic<const SeriesKernel*> kernel;
};

Choice& Chosen() {
  static Choice choice{Widest(), KernelOf(Widest())};
  return choice;
}

}  // namespace

// The pointer is never null: Widest falls back to Plain, which KernelOf always finds, and a
// selection stores only kernels it found.
const SeriesKernel& ActiveSeriesKernel() { return *Chosen().kernel.load(std::memory_order_relaxed); }

InstructionSet SeriesInstructionSet() { return Chosen().set.load(std::memory_order_relaxed); }

const char* InstructionSetName(InstructionSet set) {
  switch (set) {
    case InstructionSet::Sse2: return "sse2";
    case InstructionSet::Avx2: return "avx2";
    case InstructionSet::Avx512: return "avx512";
    case InstructionSet::Plain: break;
  }
  return "plain";
}

bool HasInstructionSet(InstructionSet set) { return KernelOf(set) != nullptr; }

bool SelectSeriesInstructionSet(InstructionSet set) {
  const SeriesKernel* kernel = KernelOf(set);
  if (kernel == nullptr) return false;
  Chosen().kernel.store(kernel, std::memory_order_relaxed);
  Chosen().set.store(set, std::memory_order_relaxed);
  return true;
}

}  // namespace tavoli::internal
