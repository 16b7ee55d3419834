// The rounding words against the C library's trunc and nearbyint, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/rounding.h"

namespace tavoli {
namespace {

// Equal values with equal signs (so -0 and 0 differ), or both NaN.
::testing::AssertionResult Same(Real got, Real expected) {
  if (std::isnan(got) && std::isnan(expected)) return ::testing::AssertionSuccess();
  if (got == expected && std::signbit(got) == std::signbit(expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << static_cast<double>(got) << " instead of " << static_cast<double>(expected);
}

std::vector<Real> Inputs() {
  using Limits = std::numeric_limits<Real>;
  constexpr int bits = Limits::digits;
  std::vector<Real> values = {0.0L, 0.3L, 0.5L, 0.5000000000000000001L, 0.4999999999999999999L, 1.0L, 1.5L, 2.5L, 3.5L,
                              1e-4000L, Limits::denorm_min(), Limits::min(), Limits::max(), Limits::infinity(),
                              Limits::quiet_NaN(), 123456789.5L, 2451545.0L, 2451545.4999999L, 5739091.5L};
  // Around the shift's limit and past it, where the sum would no longer round to whole numbers.
  for (int e : {bits - 3, bits - 2, bits - 1, bits, bits + 1}) {
    const Real p = std::ldexp(1.0L, e);
    for (Real offset : {-1.5L, -1.0L, -0.5L, -0.25L, 0.0L, 0.25L, 0.5L, 1.0L, 1.5L}) values.push_back(p + offset);
  }
  // Fractions at every scale the system uses.
  for (int i = 1; i < 2000; ++i) values.push_back(std::ldexp(std::sin(Real(i)) + 1.0L, i % 70 - 10) + (i % 4) * 0.25L);
  const std::size_t n = values.size();
  for (std::size_t i = 0; i < n; ++i) values.push_back(-values[i]);
  return values;
}

TEST(Rounding, TruncFracAndRoundAreThoseOfTheLibrary) {
  for (Real x : Inputs()) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_TRUE(Same(Trunc(x), std::trunc(x)));
    EXPECT_TRUE(Same(Frac(x), x - std::trunc(x)));
    EXPECT_TRUE(Same(Round(x), std::nearbyint(x)));
  }
}

TEST(Rounding, HalvesGoToTheEvenNeighbourAndSignsStay) {
  struct Case {
    Real x, round, trunc;
  };
  const Case cases[] = {{0.5L, 0, 0}, {1.5L, 2, 1}, {2.5L, 2, 2}, {-0.5L, -0.0L, -0.0L}, {-2.5L, -2, -2},
                        {-3.5L, -4, -3}, {-0.3L, -0.0L, -0.0L}, {-0.0L, -0.0L, -0.0L}, {7.75L, 8, 7}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Same(Round(c.x), c.round)) << static_cast<double>(c.x);
    EXPECT_TRUE(Same(Trunc(c.x), c.trunc)) << static_cast<double>(c.x);
  }
}

}  // namespace
}  // namespace tavoli
