/*
 * Turns a constant table of keywords and colours into the drawing rules of the month list,
 * building a fresh set on each call.
 */
#include "desktop/main_window_rules.h"

namespace tavoli {

namespace {

constexpr RgbColour Lime{0, 255, 0};
constexpr RgbColour Aqua{0, 255, 255};
constexpr RgbColour Red{255, 0, 0};

struct KeywordRule {
  uint8_t zOrder;
  bool partWord;
  RgbColour colour;
  std::vector<std::string> keywords;
};

// The lists overlap: 星期一 also contains the aqua keyword 一, so the lime row has z-order 1 against 0
// to keep whole weekday names lime.
const KeywordRule MonthListRules[] = {
    {1, true, Lime, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "/", "星期一", "星期二", "星期三", "星期四",
                     "星期五", "星期六", "星期日"}},
    {0, true, Aqua, {"初", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "廿", "月", "正", "日", "大", "小"}},
    {0, false, Red, {"閏"}},
};

}  // namespace

TDrawRules MainWindowColorRules() {
  TDrawRules rules;
  for (const KeywordRule& row : MonthListRules) {
    TColorRule rule;
    rule.ZOrder = row.zOrder;
    rule.PartWord = row.partWord;
    rule.DefKeyColor = row.colour;
    rule.Keywords = row.keywords;
    rule.KeyDrawingType = TKeyDrawingType::dtKeyShow;
    rules.push_back(std::move(rule));
  }
  return rules;
}

}  // namespace tavoli
