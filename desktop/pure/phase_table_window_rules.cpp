/*
 * Builds the colour rules for the Moon's phase table as data.
 */
#include "desktop/pure/phase_table_window_rules.h"

#include "desktop/pure/rgb_colours.h"
#include "desktop/pure/window_rule_helpers.h"

namespace tavoli {

ColourRules PhaseTableWindowRules() {
  using namespace rule_data;
  // Held in a variable because Show has no parameter for a line-end list; the finished rule joins
  // the others below.
  ColourRule leap = Show(1, false, rgb::Red, {"閏"});
  // A keyword rule: its line-end list is never searched.
  leap.lineEndStarts = {"閏;月;red"};
  return {
      Show(0, true, rgb::Lime, Joined({Digits, {":", "/"}})),
      Show(2, false, rgb::Yellow, {"農曆月份", "朔", "望", "上弦", "下弦"}),
      Show(1, true, rgb::Aqua, LunarNumerals),
      leap,
      BeginEnd(4, {"公元;);yellow"}),
  };
}

}  // namespace tavoli
