// The periodic sums one term at a time in plain double arithmetic, for processors without the
// vector kernels (and without the x87 extended reals they are paired with). Exact products by
// Dekker's splitting; built with -ffp-contract=off.
#include <cstdint>
#include <cstring>

#include "core/series_kernel.h"

namespace tavoli::internal {

namespace {

using V = double;
constexpr int Lanes = 1;
constexpr bool HasFma = false;

inline V Load(const double* p) { return *p; }
inline void Store(double* p, V x) { *p = x; }
inline V Broadcast(double x) { return x; }
// The lanes divide the column padding: every pass is whole.
static_assert(ColumnPadding % Lanes == 0 && Lanes <= WidestLanes);
struct Pass {};
inline Pass PassOf(int) { return {}; }
inline V Load(const double* p, Pass) { return Load(p); }
inline void Store(double* p, V x, Pass) { Store(p, x); }
inline V Add(V a, V b) { return a + b; }
inline V Sub(V a, V b) { return a - b; }
inline V Mul(V a, V b) { return a * b; }
inline V MulAdd(V a, V b, V c) { return a * b + c; }
inline V NegMulAdd(V a, V b, V c) { return c - a * b; }
[[maybe_unused]] inline V ProductError(V, V, V) { return 0; }  // not used without a fused multiply-add
inline double Sum(V x) { return x; }

// x with its sign turned where bit 0 of shifted is set: that bit moved onto the sign bit, as the
// vector kernels do it, with no branch to mispredict (negation turns the same bit).
inline V FlipWhereOdd(V x, V shifted) {
  std::uint64_t bits;
  std::uint64_t count;
  std::memcpy(&bits, &x, sizeof bits);
  std::memcpy(&count, &shifted, sizeof count);
  bits ^= count << 63;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

#include "core/series_kernel_body.inc"

}  // namespace

const SeriesKernel PlainSeriesKernel = {"plain", Lanes, CosineSums, CombinationSum, SineOfHalfTurns};

}  // namespace tavoli::internal
