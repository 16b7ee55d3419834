/*
 * Builds the colour rules for the Gregorian month calendar as plain data.
 */
#include "desktop/pure/gregorian_month_window_rules.h"

#include "desktop/pure/rgb_colours.h"
#include "desktop/pure/role_colours.h"
#include "desktop/pure/window_rule_helpers.h"

namespace tavoli {

ColourRules GregorianMonthWindowRules() {
  using namespace rule_data;
  // The term and leap colours come from role_colours, so a change of role there reaches this
  // window as well.
  return {
      Show(0, true, rgb::Lime, Digits),
      Show(2, false, rgb::Blue, WeekdayNames),
      Show(1, true, rgb::Aqua, LunarNumerals),
      Show(0, false, role_colours::Term.screen, TermNames),
      BeginEnd(4, {"公元;月;yellow"}),
      Show(1, false, role_colours::Leap.screen, {"閏"}),
      Show(0, true, rgb::Yellow, Joined({Stems, Branches})),
  };
}

}  // namespace tavoli
