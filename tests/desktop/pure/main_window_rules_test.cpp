/*
 * Checks the main window's memo rules on two lines of the 1998 month list, one for a leap month
 * and one for an ordinary month. Each line is compared with the real report before its colours
 * are, so the byte positions below are known to fit it. Positions count Big5 bytes.
 */
#include "desktop/pure/main_window_rules.h"

#include <gtest/gtest.h>

#include "almanac/year_summary.h"
#include "desktop/pure/rgb_colours.h"
#include "tests/desktop/pure/colour_run_testing.h"
#include "tests/support/compiled_years.h"

namespace tavoli {
namespace {

using rgb::Aqua;
using rgb::Lime;
using rgb::Red;

// The runs were worked out from the three rules by hand: digits, "/" and the weekday (Z 1) in
// lime, month and day names in aqua, 閏 red.
TEST(MainWindowRulesTest, ColourTheLeapMonthOf1998InTheMonthList) {
  const TextLines list = MonthListReport(testing::CompiledYear(1998));
  ASSERT_EQ(list.size(), 16u);
  const std::string line = "閏  五月小 初一日:24/ 6/1998 星期三";
  ASSERT_EQ(list[6], line);
  EXPECT_EQ(testing::LineRuns(MainWindowMemoRules(), line), (std::vector<ColourRun>{
                                                                {0, 1, Red, 0, true},     // 閏
                                                                {4, 9, Aqua, 0, true},    // 五月小
                                                                {11, 16, Aqua, 0, true},  // 初一日
                                                                {18, 20, Lime, 1, true},  // 24/
                                                                {22, 27, Lime, 1, true},  // 6/1998
                                                                {29, 34, Lime, 1, true},  // 星期三, 三 too
                                                            }));
  // Four blanks stand where the other line has 閏 and its two blanks, so the columns after them
  // begin at the same bytes; only the red run is gone.
  ASSERT_EQ(list[1], "    正月大 初一日:28/ 1/1998 星期三");
  EXPECT_EQ(testing::LineRuns(MainWindowMemoRules(), list[1]), (std::vector<ColourRun>{
                                                                   {4, 9, Aqua, 0, true},    // 正月大
                                                                   {11, 16, Aqua, 0, true},  // 初一日
                                                                   {18, 20, Lime, 1, true},  // 28/
                                                                   {22, 27, Lime, 1, true},  // 1/1998
                                                                   {29, 34, Lime, 1, true},  // 星期三
                                                               }));
}

}  // namespace
}  // namespace tavoli
