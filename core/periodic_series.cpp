#include "core/periodic_series.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <tuple>
#include <utility>

#include "core/series_kernel.h"

// The splitting of reals into parts relies on additions being carried out as written.
#ifdef __FAST_MATH__
#error "periodic_series.cpp must not be built with -ffast-math"
#endif

namespace tavoli::internal {

namespace {

int Padded(int count, int multiple = ColumnPadding) { return (count + multiple - 1) / multiple * multiple; }

// A series led by a term of 1e10 units or more (L1's 628331966747, whole turns per millennium)
// rounds its extended partial sums at 1e-7 of a unit, which tau multiplies; it is added term by
// term in its order, as the term-by-term evaluation does, so that both round alike.
constexpr Real InOrderFrom = 1e10L;

bool IsConstant(const CosineTerm& t) { return t.b == 0 && t.c == 0; }

// The sine polynomials' own errors, as fractions of a term's amplitude (core/series_kernel_body.inc).
constexpr Real MediumSineError = 2e-15L;
constexpr Real ShortSineError = 6e-13L;

// Where the full and the medium polynomials end among terms whose largest sizes are `bounds`: after
// the last term that needs each, so that terms out of size order cannot be shortchanged, and on a
// multiple of the widest kernel's lanes, so that no pass of it is split between two polynomials.
std::pair<int, int> SineTierEnds(const std::vector<Real>& bounds, Real perTerm) {
  const int columns = Padded(static_cast<int>(bounds.size()));
  auto end = [columns](int last) { return std::min(columns, Padded(last, WidestLanes)); };
  int fullEnd = 0;
  int mediumEnd = 0;
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    if (bounds[i] * MediumSineError > perTerm) fullEnd = static_cast<int>(i) + 1;
    if (bounds[i] * ShortSineError > perTerm) mediumEnd = static_cast<int>(i) + 1;
  }
  fullEnd = end(fullEnd);
  return {fullEnd, std::max(fullEnd, end(mediumEnd))};
}

// The spacing of the extended reals around `leader` when every sum of it and any of `rest` keeps
// that spacing and a double can round the rest to it; 0 otherwise.
double LeaderSpacing(Real leader, std::span<const CosineTerm> rest) {
  int exponent = 0;
  const Real fraction = std::frexp(std::fabs(leader), &exponent);  // leader = fraction 2^exponent
  const Real spacing = std::ldexp(Real(1), exponent - std::numeric_limits<Real>::digits);
  // A rounded term is at most half a spacing larger.
  Real bound = 0;
  for (const CosineTerm& t : rest) bound += std::fabs(t.a) + spacing;
  const bool sameBinade = std::fabs(leader) - bound > std::ldexp(Real(1), exponent - 1) &&
                          std::fabs(leader) + bound < std::ldexp(Real(1), exponent);
  // Rounding to the spacing by adding 1.5 * 2^52 of it needs terms below 2^51 of it.
  const bool roundable = bound < std::ldexp(spacing, 50) && spacing >= std::numeric_limits<double>::min();
  return fraction != 0 && sameBinade && roundable ? static_cast<double>(spacing) : 0.0;
}

}  // namespace

PowerSeries::PowerSeries(std::span<const std::span<const CosineTerm>> series, SumTolerance tolerance) {
  int columns = 0;
  Real tauPower = 1;
  for (const std::span<const CosineTerm>& terms : series) {
    std::vector<Real> bounds;
    bool inOrder = false;
    for (const CosineTerm& t : terms) inOrder = inOrder || std::fabs(t.a) >= InOrderFrom;
    Real constant = 0;
    int count = 0;
    for (const CosineTerm& t : terms) {
      if (IsConstant(t) && !inOrder) {
        constant += t.a;
        continue;
      }
      // A constant among terms summed in their order keeps its value exactly (a sine of a quarter
      // turn need not come out as 1); the kernel gives it no amplitude.
      if (IsConstant(t)) exactValues_.push_back({columns + count, static_cast<double>(t.a)});
      const Real phase = t.b + std::numbers::pi_v<Real> / 2;
      const double bHigh = static_cast<double>(phase);
      const double cHigh = static_cast<double>(t.c);
      // 2^27 + 1 splits the rate into two halves of 26 bits.
      const double split = 134217729.0 * cHigh;
      const double cHalf = split - (split - cHigh);
      amplitude_.push_back(IsConstant(t) ? 0.0 : static_cast<double>(t.a));
      phaseHigh_.push_back(bHigh);
      phaseLow_.push_back(static_cast<double>(phase - bHigh));
      rateHigh_.push_back(cHigh);
      rateLow_.push_back(static_cast<double>(t.c - cHigh));
      rateHalf_.push_back(cHalf);
      rateRest_.push_back(static_cast<double>(t.c - cHalf));
      bounds.push_back(std::fabs(t.a) * tauPower);
      ++count;
    }
    tauPower *= tolerance.variableLimit;
    begin_.push_back(columns);
    count_.push_back(count);
    constant_.push_back(constant);
    inOrder_.push_back(inOrder);
    const auto [fullEnd, mediumEnd] = SineTierEnds(bounds, tolerance.perTerm);
    fullEnd_.push_back(fullEnd);
    mediumEnd_.push_back(mediumEnd);
    const bool ledByConstant = inOrder && !terms.empty() && IsConstant(terms[0]) &&
                               std::none_of(terms.begin() + 1, terms.end(), IsConstant);
    leaderSpacing_.push_back(ledByConstant ? LeaderSpacing(terms[0].a, terms.subspan(1)) : 0.0);
    columns += Padded(count);
    for (std::vector<double>* column : {&amplitude_, &phaseHigh_, &phaseLow_, &rateHigh_, &rateLow_, &rateHalf_, &rateRest_}) {
      column->resize(columns, 0.0);
    }
  }
  // The sums keep their term values on the stack.
  if (columns > MaxColumns || static_cast<int>(series.size()) > MaxSeries) std::abort();
  columns_ = {amplitude_.data(), phaseHigh_.data(), phaseLow_.data(), rateHigh_.data(),
              rateLow_.data(),   rateHalf_.data(),  rateRest_.data(),  begin_.data(),
              count_.data(),     inOrder_.data(),   fullEnd_.data(),   mediumEnd_.data(),
              static_cast<int>(begin_.size())};
}

// The extended sum of the values in their order, as the term-by-term evaluation adds them. With a
// leader that every partial sum keeps in its binade, each addition rounds the term alone to the
// leader's spacing (halves to even of the whole sum): the terms are rounded side by side in double,
// where their sum is exact, and only a half, too rare to matter for speed, takes the slow way.
Real PowerSeries::InOrderSum(int k, const double* values) const {
  const int begin = begin_[k];
  const int end = begin + count_[k];
  const double spacing = leaderSpacing_[k];
  if (spacing > 0) {
    const double shift = 0x1.8p52 * spacing;
    const double half = 0.5 * spacing;
    double rounded = 0;
    bool halfway = false;
    for (int i = begin + 1; i < end; ++i) {
      const double r = (values[i] + shift) - shift;
      rounded += r;
      halfway |= std::fabs(values[i] - r) == half;
    }
    if (!halfway) return Real(values[begin]) + rounded;
  }
  Real s = 0;
  for (int i = begin; i < end; ++i) s += values[i];
  return s;
}

Real PowerSeries::Sum(Real tau) const {
  const double tauHigh = static_cast<double>(tau);
  const double tauLow = static_cast<double>(tau - tauHigh);
  double sums[MaxSeries];
  double values[MaxColumns];
  ActiveSeriesKernel().cosineSums(columns_, tauHigh, tauLow, sums, values);
  for (const ExactValue& e : exactValues_) values[e.column] = e.value;
  Real sum = 0;
  Real power = 1;
  for (std::size_t k = 0; k < begin_.size(); ++k) {
    const Real s = inOrder_[k] ? InOrderSum(static_cast<int>(k), values) : constant_[k] + sums[k];
    sum += s * power;
    power *= tau;
  }
  return sum;
}

CombinationSeries::CombinationSeries(std::span<const Term> terms, SumTolerance tolerance) {
  count_ = static_cast<int>(terms.size());
  std::vector<Real> bounds;
  for (const Term& t : terms) {
    const Real u = tolerance.variableLimit;
    bounds.push_back(std::fabs(t.c0) + std::fabs(t.c1) * u + std::fabs(t.c2) * u * u);
  }
  std::tie(fullEnd_, mediumEnd_) = SineTierEnds(bounds, tolerance.perTerm);
  const int count = Padded(count_);
  c0_.assign(count, 0.0);
  c1_.assign(count, 0.0);
  c2_.assign(count, 0.0);
  for (std::vector<double>& m : multiples_) m.assign(count, 0.0);
  for (std::size_t i = 0; i < terms.size(); ++i) {
    c0_[i] = static_cast<double>(terms[i].c0);
    c1_[i] = static_cast<double>(terms[i].c1);
    c2_[i] = static_cast<double>(terms[i].c2);
    for (int j = 0; j < Angles; ++j) multiples_[j][i] = terms[i].multiples[j];
    hasC1_ = hasC1_ || terms[i].c1 != 0;
    hasC2_ = hasC2_ || terms[i].c2 != 0;
    usesFifthAngle_ = usesFifthAngle_ || terms[i].multiples[Angles - 1] != 0;
  }
}

Real CombinationSeries::Sum(const CombinationAngles& angles, Real u, Real v, int quarter) const {
  CombinationColumns columns = {c0_.data(), hasC1_ ? c1_.data() : nullptr, hasC2_ ? c2_.data() : nullptr, {}, count_,
                                fullEnd_, mediumEnd_};
  const int used = usesFifthAngle_ ? Angles : Angles - 1;
  for (int j = 0; j < used; ++j) columns.multiple[j] = multiples_[j].data();
  return ActiveSeriesKernel().combinationSum(columns, angles.HalfTurnsData(), static_cast<double>(u),
                                             static_cast<double>(v), quarter);
}

Real SineOfTurns(Real turns) { return ActiveSeriesKernel().sineOfHalfTurns(HalfTurns(turns)); }

}  // namespace tavoli::internal
