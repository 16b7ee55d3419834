// The periodic sums on four AVX2 lanes, products and polynomials by fused multiply-adds.
// Built with -mavx2 -mfma -ffp-contract=off, and used only where the processor has both.
#include <immintrin.h>

#include "core/series_kernel.h"

namespace tavoli::internal {

namespace {

using V = __m256d;
constexpr int Lanes = 4;
constexpr bool HasFma = true;

inline V Load(const double* p) { return _mm256_loadu_pd(p); }
inline void Store(double* p, V x) { _mm256_storeu_pd(p, x); }
inline V Broadcast(double x) { return _mm256_set1_pd(x); }
// The lanes divide the column padding: every pass is whole.
static_assert(ColumnPadding % Lanes == 0 && Lanes <= WidestLanes);
struct Pass {};
inline Pass PassOf(int) { return {}; }
inline V Load(const double* p, Pass) { return Load(p); }
inline void Store(double* p, V x, Pass) { Store(p, x); }
inline V Add(V a, V b) { return _mm256_add_pd(a, b); }
inline V Sub(V a, V b) { return _mm256_sub_pd(a, b); }
inline V Mul(V a, V b) { return _mm256_mul_pd(a, b); }
inline V MulAdd(V a, V b, V c) { return _mm256_fmadd_pd(a, b, c); }
inline V NegMulAdd(V a, V b, V c) { return _mm256_fnmadd_pd(a, b, c); }
inline V ProductError(V a, V b, V p) { return _mm256_fmsub_pd(a, b, p); }

inline double Sum(V x) {
  const __m128d half = _mm_add_pd(_mm256_castpd256_pd128(x), _mm256_extractf128_pd(x, 1));
  return _mm_cvtsd_f64(_mm_add_sd(half, _mm_unpackhi_pd(half, half)));
}

// x with its sign turned where bit 0 of shifted is set.
inline V FlipWhereOdd(V x, V shifted) {
  return _mm256_xor_pd(x, _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_castpd_si256(shifted), 63)));
}

#include "core/series_kernel_body.inc"

}  // namespace

const SeriesKernel Avx2SeriesKernel = {"avx2", Lanes, CosineSums, CombinationSum, SineOfHalfTurns};

}  // namespace tavoli::internal
