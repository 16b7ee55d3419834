#include "desktop/pure/help_texts.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/calendar_names.h"
#include "core/julian_day.h"
#include "tests/support/shown_columns.h"

namespace tavoli {
namespace {

using testing::ShownColumns;

TEST(HelpTextsTest, HoldTheirLinesWithEmptyFirstLines) {
  EXPECT_EQ(GregorianRulesText().size(), 28u);
  EXPECT_EQ(LunarRulesText().size(), 67u);
  EXPECT_EQ(TimeSystemsText().size(), 21u);
  for (const auto* text : {&GregorianRulesText(), &LunarRulesText(), &TimeSystemsText()}) {
    EXPECT_EQ(text->front(), "");
  }
  EXPECT_EQ(GregorianRulesText().back(), "");
  EXPECT_EQ(TimeSystemsText().back(), "尤以久遠的年份為甚。");
  EXPECT_EQ(GregorianRulesText()[9], "　），約為 24 小時；「平太陽」為天空中的一個假想點，以真太陽的平");
  EXPECT_EQ(TimeSystemsText()[8], "TAI + 32.184　秒。力學時為現今天文計算上標準的時間系統。");
}

// Every line of both box-drawn tables ends at its border's right edge once tabs are expanded, so
// a lost blank or tab shows as a broken table.
TEST(HelpTextsTest, LunarRuleTablesAreBoxedAtEightColumnTabStops) {
  const auto& lines = LunarRulesText();
  int tables = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].starts_with("┌")) continue;
    ++tables;
    const int width = ShownColumns(lines[i]);
    size_t j = i + 1;
    for (; j < lines.size() && !lines[j].starts_with("└"); ++j) {
      EXPECT_EQ(ShownColumns(lines[j]), width) << lines[j];
      EXPECT_TRUE(lines[j].starts_with("│") || lines[j].starts_with("├")) << lines[j];
    }
    ASSERT_LT(j, lines.size());
    EXPECT_EQ(ShownColumns(lines[j]), width);
  }
  EXPECT_EQ(tables, 2);
}

// The 1998 example names each term's weekday by its civil day: 立春 on 4 February 1998 at 8:56 is
// a Wednesday. The cells run from 小寒 1998 to 雨水 1999.
TEST(HelpTextsTest, Year1998TableNamesTheWeekdayOfEachTermsOwnDay) {
  const std::regex cellUtf8("([^:│]+):\\s*(\\d+)/\\s*(\\d+)\\s+\\d+:\\s*\\d+ (\\S+) ");
  int year = 1998;
  int previousMonth = 0;
  int cells = 0;
  for (std::string_view view : LunarRulesText()) {
    const std::string line(view);
    if (line.find(":") == std::string::npos || !line.starts_with("│")) continue;
    for (std::sregex_iterator it(line.begin(), line.end(), cellUtf8), end; it != end; ++it) {
      const int day = std::stoi((*it)[2]);
      const int month = std::stoi((*it)[3]);
      if (month < previousMonth) ++year;
      previousMonth = month;
      const std::string weekday = WeekdayName(DateToJD(year, month, day)).substr(6);
      EXPECT_EQ((*it)[4].str(), weekday) << (*it)[1] << " " << day << "/" << month << "/" << year;
      ++cells;
    }
  }
  EXPECT_EQ(cells, 28);
  EXPECT_EQ(year, 1999);
}

}  // namespace
}  // namespace tavoli
