/*
 * Checks the phase table window's rules on the row of a leap month. The report is built first and
 * its row compared as text, then the row goes through LineRuns, which converts it to Big5 and
 * scans it whole. The expected runs list start and end bytes, both inclusive, in the order of the
 * row.
 */
#include "desktop/pure/phase_table_window_rules.h"

#include <gtest/gtest.h>

#include "almanac/term_phase_tables.h"
#include "desktop/pure/rgb_colours.h"
#include "tests/desktop/pure/colour_run_testing.h"
#include "tests/support/compiled_years.h"

namespace tavoli {
namespace {

using rgb::Aqua;
using rgb::Lime;
using rgb::Red;

// The row of 閏五月 1998, worked out by hand: dates and times lime (Z 0), lunar days aqua (Z 1), 閏
// red and nothing more, though its rule also holds the line-end pair "閏;月;red".
TEST(PhaseTableWindowRulesTest, ColourTheRowOfTheLeapFifthMonth1998) {
  const TextLines table = PhaseTableReport(testing::CompiledYear(1998));
  const std::string row =
      "|閏  五月|24/ 6/98 11:50 初一| 2/ 7/98  2:42 初九|10/ 7/98  0: 0 十七|16/ 7/98 23:13 廿三|";
  // The row is compared before its colours, so that a changed report shows up as different text
  // and not as nineteen shifted runs.
  ASSERT_EQ(table[12], row);
  // After the month cell, four cells begin at bytes 10, 30, 50 and 70. Blanks and "|" get no
  // colour, so padding decides how the lime runs break: "11:50" is one run from 19 to 23, while
  // "0: 0" gives 60 to 61 for "0:" and 63 alone for the last digit.
  EXPECT_EQ(testing::LineRuns(PhaseTableWindowRules(), row), (std::vector<ColourRun>{
                                                                  {1, 2, Red, 1, true},
                                                                  {5, 8, Aqua, 1, true},
                                                                  {10, 12, Lime, 0, true},
                                                                  {14, 17, Lime, 0, true},
                                                                  {19, 23, Lime, 0, true},
                                                                  {25, 28, Aqua, 1, true},
                                                                  {31, 32, Lime, 0, true},
                                                                  {34, 37, Lime, 0, true},
                                                                  {40, 43, Lime, 0, true},
                                                                  {45, 48, Aqua, 1, true},
                                                                  {50, 52, Lime, 0, true},
                                                                  {54, 57, Lime, 0, true},
                                                                  {60, 61, Lime, 0, true},
                                                                  {63, 63, Lime, 0, true},
                                                                  {65, 68, Aqua, 1, true},
                                                                  {70, 72, Lime, 0, true},
                                                                  {74, 77, Lime, 0, true},
                                                                  {79, 83, Lime, 0, true},
                                                                  {85, 88, Aqua, 1, true},
                                                              }));
}

}  // namespace
}  // namespace tavoli
