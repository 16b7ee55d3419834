// The constant tables of the core against the published series as distributed in tests/data/core.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/moon_phase_terms.h"
#include "core/nutation_terms.h"
#include "core/periodic_series.h"
#include "core/vsop87_earth_terms.h"

namespace tavoli {
namespace {

using Row = std::vector<std::string>;

// The data rows of a CSV file: comment lines and the header are skipped.
std::vector<Row> ReadRows(const std::string& name) {
  // A file that can't be opened fails the check but the function goes on, since gtest's ASSERT
  // macros need a void return type. The loop then reads nothing and the caller gets no rows.
  std::ifstream in(std::string(TAVOLI_TEST_DATA) + "/core/" + name);
  EXPECT_TRUE(in) << name;
  std::vector<Row> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // The header is the first line that is neither empty nor a comment, so comment lines may stand
    // above it.
    if (header) {
      header = false;
      continue;
    }
    Row row;
    std::stringstream fields(line);
    std::string field;
    while (std::getline(fields, field, ',')) row.push_back(field);
    rows.push_back(row);
  }
  return rows;
}

// Read at long double precision because the tables are compared with EXPECT_EQ: where long double
// is wider, 0.1 taken through a double differs from 0.1L. Text that is no number gives 0.
Real Number(const std::string& text) { return std::strtold(text.c_str(), nullptr); }
int Integer(const std::string& text) { return std::atoi(text.c_str()); }

// The first column picks the series, the letter followed by its power of tau: "L2" belongs to
// series[2]. Rows of different series may be mixed, but within one series they must come in the
// table's order.
void ExpectCosineSeries(const std::string& file, char letter, std::span<const std::span<const CosineTerm>> series) {
  const std::vector<Row> rows = ReadRows(file);
  std::size_t total = 0;
  for (std::size_t k = 0; k < series.size(); ++k) {
    const std::string name = letter + std::to_string(k);
    std::size_t i = 0;
    for (const Row& row : rows) {
      if (row[0] != name) continue;
      // Stops before reading past the table when the file has more rows for this series; the check
      // after the loop catches the opposite case.
      ASSERT_LT(i, series[k].size()) << name;
      const CosineTerm& t = series[k][i];
      EXPECT_EQ(t.a, Number(row[2])) << name << " " << row[1];
      EXPECT_EQ(t.b, Number(row[3])) << name << " " << row[1];
      EXPECT_EQ(t.c, Number(row[4])) << name << " " << row[1];
      ++i;
    }
    EXPECT_EQ(i, series[k].size()) << name;
    total += i;
  }
  // Finds rows that matched no series, such as an "L6" beside the six series L0 to L5.
  EXPECT_EQ(total, rows.size()) << file;
}

TEST(SeriesTables, EarthLongitudeAndRadius) {
  ExpectCosineSeries("vsop87_earth_L.csv", 'L', EarthLongitudeSeries);
  ExpectCosineSeries("vsop87_earth_R.csv", 'R', EarthRadiusSeries);
  // The lengths are written out so that a table and its file shortened together still fail: these
  // six add up to 129 rows.
  const std::size_t lengths[] = {64, 34, 20, 7, 3, 1};
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(EarthLongitudeSeries[k].size(), lengths[k]);
  const std::size_t radiusLengths[] = {40, 10, 6, 2, 1};
  for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(EarthRadiusSeries[k].size(), radiusLengths[k]);
}

TEST(SeriesTables, Nutation) {
  const std::vector<Row> rows = ReadRows("nutation_iau1980_longitude.csv");
  ASSERT_EQ(rows.size(), NutationLongitudeTerms.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const NutationTerm& t = NutationLongitudeTerms[i];
    EXPECT_EQ(t.l, Integer(r[1])) << i;
    EXPECT_EQ(t.lp, Integer(r[2])) << i;
    EXPECT_EQ(t.f, Integer(r[3])) << i;
    EXPECT_EQ(t.d, Integer(r[4])) << i;
    EXPECT_EQ(t.om, Integer(r[5])) << i;
    EXPECT_EQ(t.s, Number(r[6])) << i;
    EXPECT_EQ(t.st, Number(r[7])) << i;
    // The sines come from the multiples of the fundamental arguments that the evaluation holds.
    for (int k : {t.l, t.lp, t.f, t.d, t.om}) EXPECT_LE(std::abs(k), CombinationSeries::MaxMultiple) << i;
  }
}

void ExpectMoonTerms(const std::vector<Row>& rows, const std::string& set, const MoonPhaseTerm* terms,
                     std::size_t count) {
  std::size_t i = 0;
  for (const Row& r : rows) {
    if (r[0] != set) continue;
    ASSERT_LT(i, count) << set;
    EXPECT_EQ(terms[i].amplitude, Number(r[2])) << set << " " << r[1];
    EXPECT_EQ(terms[i].ePower, Integer(r[3])) << set << " " << r[1];
    EXPECT_EQ(terms[i].m, Integer(r[4])) << set << " " << r[1];
    EXPECT_EQ(terms[i].mp, Integer(r[5])) << set << " " << r[1];
    EXPECT_EQ(terms[i].f, Integer(r[6])) << set << " " << r[1];
    EXPECT_EQ(terms[i].om, Integer(r[7])) << set << " " << r[1];
    for (int k : {terms[i].m, terms[i].mp, terms[i].f, terms[i].om}) {
      EXPECT_LE(std::abs(k), CombinationSeries::MaxMultiple) << set << " " << r[1];
    }
    ++i;
  }
  EXPECT_EQ(i, count) << set;
}

TEST(SeriesTables, MoonPhases) {
  const std::vector<Row> rows = ReadRows("moon_phase_terms.csv");
  // ExpectMoonTerms passes over the rows of other sets, so an extra row under an unknown set name
  // shows only in this total.
  EXPECT_EQ(rows.size(), 75u);
  ExpectMoonTerms(rows, "new", NewMoonTerms.data(), NewMoonTerms.size());
  ExpectMoonTerms(rows, "full", FullMoonTerms.data(), FullMoonTerms.size());
  ExpectMoonTerms(rows, "quarter", QuarterMoonTerms.data(), QuarterMoonTerms.size());

  // W: the constant row, then the cosine terms in the columns of the phase terms.
  const std::vector<Row> w = ReadRows("moon_quarter_W.csv");
  // Row 0 is the constant, so term i stands in row i + 1. The assertion also keeps w[0] from being
  // read when there are no rows.
  ASSERT_EQ(w.size(), 1 + QuarterCorrectionTerms.size());
  EXPECT_EQ(w[0][3], "const");
  EXPECT_EQ(QuarterCorrectionConstant, Number(w[0][1]));
  for (std::size_t i = 0; i < QuarterCorrectionTerms.size(); ++i) {
    const Row& r = w[i + 1];
    const MoonPhaseTerm& t = QuarterCorrectionTerms[i];
    EXPECT_EQ(r[3], "cos");
    EXPECT_EQ(t.amplitude, Number(r[1])) << i;
    EXPECT_EQ(t.ePower, Integer(r[2])) << i;
    EXPECT_EQ(t.m, Integer(r[4])) << i;
    EXPECT_EQ(t.mp, Integer(r[5])) << i;
    EXPECT_EQ(t.f, Integer(r[6])) << i;
    EXPECT_EQ(t.om, Integer(r[7])) << i;
    for (int k : {t.m, t.mp, t.f, t.om}) EXPECT_LE(std::abs(k), CombinationSeries::MaxMultiple) << i;
  }
}

}  // namespace
}  // namespace tavoli
