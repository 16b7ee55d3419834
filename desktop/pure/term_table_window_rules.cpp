#include "desktop/pure/term_table_window_rules.h"

#include "desktop/pure/rgb_colours.h"
#include "desktop/pure/window_rule_helpers.h"

namespace tavoli {

ColourRules TermTableWindowRules() {
  using namespace rule_data;
  return {
      // The weekday marks keep their blanks, so that 一 in 十一月 stays a month name.
      Show(1, true, rgb::Lime, Joined({Digits, {":", "/", " 一 ", " 二 ", " 三 ", " 四 ", " 五 ", " 六 ", " 日 "}})),
      Show(2, false, rgb::Blue,
           {"節氣", "小寒", "立春", "驚蟄", "清明", "立夏", "芒種", "小暑", "立秋", "白露", "寒露", "立冬", "大雪"}),
      Show(0, true, rgb::Aqua, Joined({LunarNumerals, Stems, Branches, {"年"}})),
      Show(0, false, rgb::Fuchsia,
           {"中氣", "大寒", "雨水", "春分", "穀雨", "小滿", "夏至", "大暑", "處暑", "秋分", "霜降", "小雪", "冬至"}),
      BeginEnd(4, {"公元;);yellow"}),
      Show(0, false, rgb::Red, {"閏"}),
  };
}

}  // namespace tavoli
