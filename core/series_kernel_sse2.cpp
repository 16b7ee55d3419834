// The periodic sums on two SSE2 lanes, which every x86-64 processor has: exact products by
// Dekker's splitting, as there is no fused multiply-add. Built with -msse2 -ffp-contract=off.
#include <emmintrin.h>

#include "core/series_kernel.h"

namespace tavoli::internal {

namespace {

using V = __m128d;
constexpr int Lanes = 2;
constexpr bool HasFma = false;

inline V Load(const double* p) { return _mm_loadu_pd(p); }
inline void Store(double* p, V x) { _mm_storeu_pd(p, x); }
inline V Broadcast(double x) { return _mm_set1_pd(x); }
// The lanes divide the column padding: every pass is whole.
static_assert(ColumnPadding % Lanes == 0 && Lanes <= WidestLanes);
struct Pass {};
inline Pass PassOf(int) { return {}; }
inline V Load(const double* p, Pass) { return Load(p); }
inline void Store(double* p, V x, Pass) { Store(p, x); }
inline V Add(V a, V b) { return _mm_add_pd(a, b); }
inline V Sub(V a, V b) { return _mm_sub_pd(a, b); }
inline V Mul(V a, V b) { return _mm_mul_pd(a, b); }
inline V MulAdd(V a, V b, V c) { return _mm_add_pd(_mm_mul_pd(a, b), c); }
inline V NegMulAdd(V a, V b, V c) { return _mm_sub_pd(c, _mm_mul_pd(a, b)); }
[[maybe_unused]] inline V ProductError(V, V, V) { return _mm_setzero_pd(); }  // not used without a fused multiply-add
inline double Sum(V x) { return _mm_cvtsd_f64(_mm_add_sd(x, _mm_unpackhi_pd(x, x))); }

// x with its sign turned where bit 0 of shifted is set.
inline V FlipWhereOdd(V x, V shifted) { return _mm_xor_pd(x, _mm_castsi128_pd(_mm_slli_epi64(_mm_castpd_si128(shifted), 63))); }

#include "core/series_kernel_body.inc"

}  // namespace

const SeriesKernel Sse2SeriesKernel = {"sse2", Lanes, CosineSums, CombinationSum, SineOfHalfTurns};

}  // namespace tavoli::internal
