#include "desktop/pure/lunar_month_window_rules.h"

#include <gtest/gtest.h>

#include "almanac/month_reports.h"
#include "desktop/pure/rgb_colours.h"
#include "tests/desktop/pure/colour_run_testing.h"
#include "tests/support/compiled_years.h"

namespace tavoli {
namespace {

using rgb::Aqua;
using rgb::Red;
using rgb::Yellow;

// The heading of 閏五月 1998, worked out by hand: the stems and branches in yellow, "年" to ")" in
// yellow over the digits (the pair rule comes later at the same Z order), 閏 red over aqua.
TEST(LunarMonthWindowRulesTest, ColourTheHeadingOfTheLeapFifthMonthOf1998) {
  const TextLines month = LunarMonthReport(testing::CompiledYear(1998), 105, false);
  const std::string heading = "                        戊寅年 (公元 1998 年至公元 1999 年) 閏  五月";
  ASSERT_EQ(month[1], heading);
  EXPECT_EQ(testing::LineRuns(LunarMonthWindowRules(), heading), (std::vector<ColourRun>{
                                                                      {24, 27, Yellow, 0, true},   // 戊寅
                                                                      {28, 58, Yellow, 0, false},  // 年 … )
                                                                      {60, 61, Red, 1, true},      // 閏
                                                                      {64, 67, Aqua, 1, true},     // 五月
                                                                  }));
}

}  // namespace
}  // namespace tavoli
