/*
 * Checks the colours of one line of the holiday report against runs worked out by hand. The line
 * is first looked up in the real report, so a change of its layout fails there and not as a
 * puzzling shift of positions. LineRuns turns it into Big5, where a Chinese character takes two
 * bytes.
 */
#include "desktop/pure/holiday_window_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "almanac/holidays.h"
#include "desktop/pure/rgb_colours.h"
#include "tests/desktop/pure/colour_run_testing.h"
#include "tests/support/compiled_years.h"

namespace tavoli {
namespace {

using rgb::Aqua;
using rgb::Lime;
using rgb::Yellow;

// The line of 大除夕 1998, worked out by hand from the five rules.
TEST(HolidayWindowRulesTest, ColourTheNewYearsEveLineOf1998) {
  const TextLines list = HolidayReport(testing::CompiledYear(1998));
  const std::string line = "大除夕 (農曆年廿九)  : 27/ 1/1998 星期二";
  ASSERT_NE(std::find(list.begin(), list.end(), line), list.end());
  // The ":" at byte 21 has no colour, and the padding blank at 26 splits the date into two yellow
  // runs.
  EXPECT_EQ(testing::LineRuns(HolidayWindowRules(), line), (std::vector<ColourRun>{
                                                               {0, 5, Aqua, 0, true},     // 大除夕
                                                               {7, 18, Aqua, 0, true},    // (農曆年廿九)
                                                               {23, 25, Yellow, 0, true}, // 27/
                                                               {27, 32, Yellow, 0, true}, // 1/1998
                                                               {34, 39, Lime, 0, true},   // 星期二
                                                           }));
}

}  // namespace
}  // namespace tavoli
