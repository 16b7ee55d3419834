#pragma once
// The library's values as text lines for people and as JSON for scripts (docs/tavoli-json.md).
#include <string>
#include <vector>

#include "command/json_text.h"
#include "tavoli/tavoli.h"

namespace tavoli::command {

// ISO 8601: "1998-06-24", "-0103-03-01", "11000-01-01".
std::string IsoDate(const CivilDate& date);
// "1998-06-21 17:49".
std::string MinuteText(const HongKongTime& time);
// "戊寅年 閏五月 初一", or "" for a day outside the compiled months.
std::string LunarDateText(const LunarDay& day);

std::vector<std::string> DayLines(const LunarDay& day);
std::vector<std::string> YearLines(const Year& year);
// A cal-style grid: the day numbers, under each its lunar day (初一 gives the month's name), and a
// row with the solar terms of the week when it has any.
std::vector<std::string> MonthLines(int year, int month, const std::vector<LunarDay>& days);

std::string DayJson(const LunarDay& day);
std::string YearJson(const Year& year);

}  // namespace tavoli::command
