/*
 * Returns keyword rules as plain data, without touching a widget; MainWindow hands them to its
 * month list before any text is loaded.
 */
#include "desktop/pure/main_window_rules.h"

#include "desktop/pure/rgb_colours.h"
#include "desktop/pure/window_rule_helpers.h"

namespace tavoli {

ColourRules MainWindowMemoRules() {
  using namespace rule_data;
  return {
      Show(1, true, rgb::Lime, Joined({Digits, {"/"}, WeekdayNames})),
      Show(0, true, rgb::Aqua, {"初", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "廿", "月", "正", "日", "大", "小"}),
      Show(0, false, rgb::Red, {"閏"}),
  };
}

}  // namespace tavoli
