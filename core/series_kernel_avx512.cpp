// The periodic sums on eight AVX-512 lanes, products and polynomials by fused multiply-adds.
// Built with -mavx512f -ffp-contract=off, and used only where the processor has AVX-512F.
#include <immintrin.h>

#include "core/series_kernel.h"

namespace tavoli::internal {

namespace {

using V = __m512d;
constexpr int Lanes = 8;
constexpr bool HasFma = true;

inline void Store(double* p, V x) { _mm512_storeu_pd(p, x); }
inline V Broadcast(double x) { return _mm512_set1_pd(x); }
// A last pass may hold fewer columns than lanes (a multiple of the padding); the other lanes are zero.
static_assert(Lanes % ColumnPadding == 0 && Lanes <= WidestLanes);
using Pass = __mmask8;
inline Pass PassOf(int left) { return left >= Lanes ? 0xff : static_cast<Pass>((1u << left) - 1); }
inline V Load(const double* p, Pass lanes) { return _mm512_maskz_loadu_pd(lanes, p); }
inline void Store(double* p, V x, Pass lanes) { _mm512_mask_storeu_pd(p, lanes, x); }
inline V Add(V a, V b) { return _mm512_add_pd(a, b); }
inline V Sub(V a, V b) { return _mm512_sub_pd(a, b); }
inline V Mul(V a, V b) { return _mm512_mul_pd(a, b); }
inline V MulAdd(V a, V b, V c) { return _mm512_fmadd_pd(a, b, c); }
inline V NegMulAdd(V a, V b, V c) { return _mm512_fnmadd_pd(a, b, c); }
inline V ProductError(V a, V b, V p) { return _mm512_fmsub_pd(a, b, p); }
inline double Sum(V x) { return _mm512_reduce_add_pd(x); }

// x with its sign turned where bit 0 of shifted is set.
inline V FlipWhereOdd(V x, V shifted) {
  return _mm512_castsi512_pd(_mm512_xor_si512(_mm512_castpd_si512(x), _mm512_slli_epi64(_mm512_castpd_si512(shifted), 63)));
}

#include "core/series_kernel_body.inc"

}  // namespace

const SeriesKernel Avx512SeriesKernel = {"avx512", Lanes, CosineSums, CombinationSum, SineOfHalfTurns};

}  // namespace tavoli::internal
