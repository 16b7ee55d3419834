#pragma once
// The periodic sums on the lanes of one instruction set, in double precision. One kernel per
// instruction set, each in a file of its own compiled with that set's flags; this header holds only
// plain data and declarations, so that no inline function compiled for one set can stand in for
// another's.
//
// Every term's angle is formed to about 1e-16 radian whatever its size: the products of large rates
// by time are kept exactly in two parts, whole half turns are taken away with pi held in two parts,
// and the sine of what remains (at most a quarter turn) comes from one polynomial. Each term thus
// carries an absolute error of a few 1e-16 of its amplitude; terms that ask less may take a shorter
// polynomial, within 2e-15 or 6e-13 of it.

#include <cstddef>

namespace tavoli::internal {

// The most lanes a kernel has (AVX-512's eight doubles).
inline constexpr int WidestLanes = 8;

// The columns below are padded with terms of zero amplitude to a multiple of this many; a kernel
// of more lanes masks its last pass, so that no pass of four lanes is spent on padding alone.
inline constexpr int ColumnPadding = 4;

// Columns of the terms A cos(B + C tau) of a few series, each series padded to a multiple of
// ColumnPadding. The phases are moved by a quarter turn: the kernels sum A sin(B + pi / 2 + C tau).
struct CosineColumns {
  const double* amplitude;
  const double* phaseHigh;  // B + pi / 2 = phaseHigh + phaseLow
  const double* phaseLow;
  const double* rateHigh;  // C = rateHigh + rateLow
  const double* rateLow;
  const double* rateHalf;  // the first 26 bits of rateHigh
  const double* rateRest;  // C - rateHalf
  const int* seriesBegin;  // where series k begins in the columns (a multiple of ColumnPadding)
  const int* termCount;    // its terms
  const char* keepValues;  // whether its term values are wanted one by one
  // Its first fullEnd columns take the full sine polynomial, those up to mediumEnd the medium one,
  // the rest the short one (multiples of ColumnPadding).
  const int* fullEnd;
  const int* mediumEnd;
  int series;
};

// Columns of the count terms (c0 + c1 u + c2 v) cos(pi (k0 x0 + ... + k4 x4) + q pi / 2) for
// whole multiples k, padded to a multiple of ColumnPadding. A column of zeros may be left out
// (null): c1, c2, or the multiples of the fifth angle.
struct CombinationColumns {
  static constexpr int Angles = 5;
  const double* c0;
  const double* c1;
  const double* c2;
  const double* multiple[Angles];
  int count;
  // The tiers of the sine polynomial, as in CosineColumns.
  int fullEnd;
  int mediumEnd;
};

struct SeriesKernel {
  const char* name;
  int lanes;
  // sums[k] = the sum over series k of A cos(B + C tau), tau = tauHigh + tauLow, for the series
  // whose values are not kept; values[i] the value of term i of the others.
  void (*cosineSums)(const CosineColumns& columns, double tauHigh, double tauLow, double* sums, double* values);
  // The sum over the terms, x the angles in half turns (|x| <= 1); q = -1 gives sines.
  double (*combinationSum)(const CombinationColumns& columns, const double* x, double u, double v, int q);
  // sin(pi h) of one angle, |h| <= 1.
  double (*sineOfHalfTurns)(double h);
};

extern const SeriesKernel PlainSeriesKernel;
#ifdef TAVOLI_X86_SERIES_KERNELS
extern const SeriesKernel Sse2SeriesKernel;
extern const SeriesKernel Avx2SeriesKernel;
extern const SeriesKernel Avx512SeriesKernel;
#endif

// The kernel in use (core/series_instruction_set.h).
const SeriesKernel& ActiveSeriesKernel();

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
