/*
 * Small builders and shared word lists from which each window's rule function assembles its
 * ColourRules. Show and BeginEnd each fill one kind of rule, and Joined merges word lists into the
 * single keyword list that Show takes.
 */
#pragma once
// Shorthands for writing the windows' colouring rules as data.
#include <initializer_list>
#include <string>
#include <vector>

#include "desktop/pure/colour_rules.h"

namespace tavoli::rule_data {

inline ColourRule Show(uint8_t zOrder, bool partWord, RgbColour colour, std::vector<std::string> keywords) {
  ColourRule rule;
  rule.zOrder = zOrder;
  rule.drawing = RuleDrawing::Keywords;
  rule.partWord = partWord;
  rule.defaultColour = colour;
  rule.keywords = std::move(keywords);
  return rule;
}

// Sets neither a default colour nor keywords; each pair string carries its colour as the last
// field, as in "公元;月;yellow".
inline ColourRule BeginEnd(uint8_t zOrder, std::vector<std::string> pairs) {
  ColourRule rule;
  rule.zOrder = zOrder;
  rule.drawing = RuleDrawing::BeginEnd;
  rule.beginEndPairs = std::move(pairs);
  return rule;
}

// Appends the lists in the order given and keeps duplicates: Digits joined with {"/"} gives eleven
// entries, "/" last.
inline std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// Being inline, each list exists once in the program however many files include this header.
inline const std::vector<std::string> Digits{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
inline const std::vector<std::string> WeekdayNames{"星期一", "星期二", "星期三", "星期四",
                                                   "星期五", "星期六", "星期日"};
inline const std::vector<std::string> Stems{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
inline const std::vector<std::string> Branches{"子", "丑", "寅", "卯", "辰", "巳",
                                               "午", "未", "申", "酉", "戌", "亥"};
// The characters of lunar month and day names.
inline const std::vector<std::string> LunarNumerals{"初", "一", "二", "三", "四", "五", "六", "七",
                                                    "八", "九", "十", "廿", "月", "閏", "正"};
inline const std::vector<std::string> TermNames{
    "小寒", "大寒", "立春", "雨水", "驚蟄", "春分", "清明", "穀雨", "立夏", "小滿", "芒種", "夏至",
    "小暑", "大暑", "立秋", "處暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

}  // namespace tavoli::rule_data
