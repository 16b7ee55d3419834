#include "desktop/pure/gregorian_month_window_rules.h"

#include <gtest/gtest.h>

#include "almanac/month_reports.h"
#include "desktop/pure/rgb_colours.h"
#include "tests/desktop/pure/colour_run_testing.h"
#include "tests/support/compiled_years.h"

namespace tavoli {
namespace {

using rgb::Aqua;
using rgb::Blue;
using rgb::Fuchsia;
using rgb::Yellow;

// January 1998, worked out by hand from the seven rules.
TEST(GregorianMonthWindowRulesTest, ColourJanuary1998) {
  const TextLines month = GregorianMonthReport(testing::CompiledYear(1998), 1, false);
  const ColourRules rules = GregorianMonthWindowRules();

  // "公元" to "月" in yellow at Z 4 covers the year's digits and 一月.
  ASSERT_EQ(month[1], "                              公元 1998 年   一月");
  EXPECT_EQ(testing::LineRuns(rules, month[1]), (std::vector<ColourRun>{{30, 48, Yellow, 4, false}}));

  // The weekday names (Z 2) win over 一 … 六 (Z 1); 日 is in no other rule.
  ASSERT_EQ(month[4], "|  星期日  |  星期一  |  星期二  |  星期三  |  星期四  |  星期五  |  星期六  |");
  std::vector<ColourRun> weekdays;
  for (size_t cell = 0; cell < 7; ++cell) weekdays.push_back({11 * cell + 3, 11 * cell + 8, Blue, 2, true});
  EXPECT_EQ(testing::LineRuns(rules, month[4]), weekdays);

  // Lunar days in aqua, the term 大寒 in fuchsia (大 and 寒 are no lunar numerals).
  ASSERT_EQ(month[16], "|      二十|      廿一|      大寒|      廿三|      廿四|      廿五|      廿六|");
  EXPECT_EQ(testing::LineRuns(rules, month[16]), (std::vector<ColourRun>{
                                                     {7, 10, Aqua, 1, true},
                                                     {18, 21, Aqua, 1, true},
                                                     {29, 32, Fuchsia, 0, true},
                                                     {40, 43, Aqua, 1, true},
                                                     {51, 54, Aqua, 1, true},
                                                     {62, 65, Aqua, 1, true},
                                                     {73, 76, Aqua, 1, true},
                                                 }));
}

}  // namespace
}  // namespace tavoli
