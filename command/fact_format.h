#pragma once
// The library's values as text lines for people and as JSON for scripts (docs/tavoli-json.md).
#include <string>
#include <vector>

#include "command/calendar_facts.h"
#include "command/json_text.h"
#include "tavoli/tavoli.h"

namespace tavoli::command {

// "1998-06-21 17:49".
std::string MinuteText(const HongKongTime& time);
// "戊寅年 閏五月 初一", or "" for a day outside the compiled months.
std::string LunarDateText(const LunarDay& day);

std::vector<std::string> DayLines(const LunarDay& day, const DayCycles& cycles);
std::vector<std::string> YearLines(const Year& year);
struct GridStyle {
  bool mondayFirst = false;
  int markedDay = 0;  // the day of the month shown in reverse video (today on a terminal), or 0
  bool termRowEveryWeek = false;  // a row for the terms under every week, so that months beside
                                  // each other keep their weeks level
};
// A cal-style grid: the title with the lunar years the month has days of, the day numbers, under
// each its lunar day (初一 gives the month's name), and a row with the solar terms of the week
// when it has any.
std::vector<std::string> MonthLines(int year, int month, const std::vector<LunarDay>& days, const GridStyle& style = {});
// How many month grids `width` columns hold side by side (at least one).
int MonthsAcross(int width);
// Month grids side by side, as many as `width` columns hold, in rows of them.
std::vector<std::string> SideBySide(const std::vector<std::vector<std::string>>& months, int width);
// {"year":2027,"month":2,"days":[...]}, each day as DayJson gives it.
std::string MonthJson(int year, int month, const std::vector<LunarDay>& days, const std::vector<DayCycles>& cycles);

std::string DayJson(const LunarDay& day, const DayCycles& cycles);
std::string YearJson(const Year& year);

}  // namespace tavoli::command
