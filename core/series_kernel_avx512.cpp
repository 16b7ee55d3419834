// The periodic sums on eight AVX-512 lanes, products and polynomials by fused multiply-adds.
// Built with -mavx512f -ffp-contract=off, and used only where the processor has AVX-512F.
#include <immintrin.h>

#include "core/series_kernel.h"

namespace tavoli {

namespace {

using V = __m512d;
constexpr int Lanes = 8;
constexpr bool HasFma = true;

inline V Load(const double* p) { return _mm512_loadu_pd(p); }
inline void Store(double* p, V x) { _mm512_storeu_pd(p, x); }
inline V Broadcast(double x) { return _mm512_set1_pd(x); }
inline V Add(V a, V b) { return _mm512_add_pd(a, b); }
inline V Sub(V a, V b) { return _mm512_sub_pd(a, b); }
inline V Mul(V a, V b) { return _mm512_mul_pd(a, b); }
inline V MulAdd(V a, V b, V c) { return _mm512_fmadd_pd(a, b, c); }
inline V ProductError(V a, V b, V p) { return _mm512_fmsub_pd(a, b, p); }
inline double Sum(V x) { return _mm512_reduce_add_pd(x); }

// b = n + q + 1: an odd b takes the cosine, an even one the sine; bit 1 of b flips the sign.
inline V Quadrant(V cosine, V sine, V shifted, int q) {
  const __m512i b = _mm512_add_epi64(_mm512_castpd_si512(shifted), _mm512_set1_epi64(q + 1));
  const V chosen = _mm512_mask_blend_pd(_mm512_test_epi64_mask(b, _mm512_set1_epi64(1)), sine, cosine);
  const __m512i sign = _mm512_slli_epi64(_mm512_srli_epi64(b, 1), 63);
  return _mm512_castsi512_pd(_mm512_xor_si512(_mm512_castpd_si512(chosen), sign));
}

#include "core/series_kernel_body.inc"

}  // namespace

const SeriesKernel Avx512SeriesKernel = {"avx512", Lanes, CosineSums, CombinationSum, SumOfSines, SineOfTurns};

}  // namespace tavoli
