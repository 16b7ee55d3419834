/*
 * Checks the term table window's rules on a row holding two terms, one on each side. The row is
 * first compared with the real report, then coloured by LineRuns and set against runs worked out
 * by hand. It brings together a leap month, weekdays written as one character and both kinds of
 * term.
 */
#include "desktop/pure/term_table_window_rules.h"

#include <gtest/gtest.h>

#include "almanac/term_phase_tables.h"
#include "desktop/pure/rgb_colours.h"
#include "tests/desktop/pure/colour_run_testing.h"
#include "tests/support/compiled_years.h"

namespace tavoli {
namespace {

using rgb::Aqua;
using rgb::Blue;
using rgb::Fuchsia;
using rgb::Lime;
using rgb::Red;

// The row of 小暑 and 大暑 1998, worked out by hand from the six rules.
TEST(TermTableWindowRulesTest, ColourTheRowOfTheMinorAndMajorHeat1998) {
  const TextLines table = TermTableReport(testing::CompiledYear(1998));
  const std::string row = "|小暑: 7/ 7 15:30 二 戊寅年閏  五月十四|大暑:23/ 7  8:55 四 戊寅年    六月初一|";
  ASSERT_EQ(table[12], row);
  // The right half repeats the left one 39 bytes further on: 小暑 starts at 1 and 大暑 at 40, the
  // years at 21 and 60. The weekday takes the blanks around it into its lime run: the time ends at
  // byte 16, the blanks are 17 and 20, and touching lime pieces form one run from 12 to 20. The 四
  // in 十四 has no such blanks and stays aqua.
  EXPECT_EQ(testing::LineRuns(TermTableWindowRules(), row), (std::vector<ColourRun>{
                                                                 {1, 4, Blue, 2, true},       // 小暑
                                                                 {5, 5, Lime, 1, true},       // :
                                                                 {7, 8, Lime, 1, true},       // 7/
                                                                 {10, 10, Lime, 1, true},     // 7
                                                                 {12, 20, Lime, 1, true},     // 15:30 二 with its blanks
                                                                 {21, 26, Aqua, 0, true},     // 戊寅年
                                                                 {27, 28, Red, 0, true},      // 閏, the later rule
                                                                 {31, 38, Aqua, 0, true},     // 五月十四
                                                                 {40, 43, Fuchsia, 0, true},  // 大暑
                                                                 {44, 47, Lime, 1, true},     // :23/
                                                                 {49, 49, Lime, 1, true},     // 7
                                                                 {52, 59, Lime, 1, true},     // 8:55 四
                                                                 {60, 65, Aqua, 0, true},     // 戊寅年
                                                                 {70, 77, Aqua, 0, true},     // 六月初一
                                                             }));
}

}  // namespace
}  // namespace tavoli
