/*
 * Builds the colour rules for the holiday list as data, sorting the names into keyword groups that
 * share a colour.
 */
#include "desktop/pure/holiday_window_rules.h"

#include "desktop/pure/rgb_colours.h"
#include "desktop/pure/role_colours.h"
#include "desktop/pure/window_rule_helpers.h"

namespace tavoli {

ColourRules HolidayWindowRules() {
  using namespace rule_data;
  // The weekday names are joined to the second group, so they take the same colour as Sunday. The
  // first two groups follow role_colours; the remaining ones name their colour directly.
  return {
      Show(0, false, role_colours::Holiday.screen,
           {"農曆年初一", "農曆年初二", "農曆年初三", "清明節", "端午節", "回歸日", "回歸日翌日",
            "抗日戰爭勝利紀念日", "中秋節", "國慶日", "國慶日翌日", "重陽節", "大除夕", "(農曆年廿九)",
            "(農曆年三十)", "元宵節", "勞動節", "雙十節", "孫中山先生壽辰", "冬至", "盂蘭節", "佛誕"}),
      Show(0, true, role_colours::Sunday.screen,
           Joined({{"新曆年元旦", "耶穌受難日", "耶穌受難日翌日", "復活節", "復活節翌日", "聖誕節", "聖誕節翌日",
                    "情人節", "婦女節", "愚人節", "兒童節", "母親節", "父親節", "小除夕", "平安夜", "英聯邦日",
                    "八月份最後一個星期一", "之前一個星期六", "八月份最後一個星期一", "為香港重光紀念日",
                    "英女皇壽辰後", "第一個星期一", "英女皇壽辰"},
                   WeekdayNames})),
      Show(0, false, rgb::Red, {"六四紀念"}),
      Show(0, false, rgb::Fuchsia, {"教師日"}),
      Show(0, false, rgb::Yellow, Joined({Digits, {"/"}})),
  };
}

}  // namespace tavoli
