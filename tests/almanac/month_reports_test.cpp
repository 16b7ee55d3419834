// The Gregorian and lunar month calendars: titles, cells and the week grid.
#include <gtest/gtest.h>

#include <algorithm>

#include "almanac/month_reports.h"
#include "core/calendar_names.h"
#include "text_test_years.h"

namespace tavoli {
namespace {

using testing::Big5Width;
using testing::CompiledYear;

const char* const Separator = "+----------+----------+----------+----------+----------+----------+----------+";
const char* const WeekdayHeader = "|  星期日  |  星期一  |  星期二  |  星期三  |  星期四  |  星期五  |  星期六  |";

bool Contains(const TextLines& lines, const std::string& piece) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(piece) != std::string::npos; });
}

TEST(GregorianMonthReport, January1998HasItsTitleFrameAndFirstWeek) {
  TextLines m = GregorianMonthReport(CompiledYear(1998), 1, false);
  ASSERT_GE(m.size(), 9u);
  EXPECT_EQ(m[0], "");
  EXPECT_EQ(m[1], std::string(30, ' ') + "公元 1998 年   一月");
  EXPECT_EQ(m[2], "");
  EXPECT_EQ(m[3], Separator);
  EXPECT_EQ(m[4], WeekdayHeader);
  EXPECT_EQ(m[5], Separator);
  // 1 January 1998 is a Thursday and the third day of the 十二月 that began on 30 December 1997.
  EXPECT_EQ(m[6], "|          |          |          |          |         1|         2|         3|");
  EXPECT_EQ(m[7], "|          |          |          |          |      初三|      初四|      初五|");
  EXPECT_EQ(m[8], Separator);
  // 小寒 on the 5th, 正月初一 on the 28th shows the month's name.
  EXPECT_TRUE(Contains(m, "|      初六|      小寒|      初八|"));
  EXPECT_TRUE(Contains(m, "|      廿九|      正月|      初二|"));
}

TEST(GregorianMonthReport, SexagenaryDaysTakeTheBlanksInFrontOfTheDayNumber) {
  // 1 January 2000 was a 戊午 day, 7 January a 甲子 day.
  TextLines with = GregorianMonthReport(CompiledYear(2000), 1, true);
  EXPECT_EQ(with[6], "|          |          |          |          |          |          |戊午     1|");
  EXPECT_TRUE(Contains(with, "|甲子     7|"));
  TextLines without = GregorianMonthReport(CompiledYear(2000), 1, false);
  EXPECT_EQ(without[6], "|          |          |          |          |          |          |         1|");
}

TEST(GregorianMonthReport, MonthFromSundayToSaturdayHasNoBlankCellsAndFullSeparators) {
  // February 1998 runs from a Sunday to a Saturday.
  TextLines m = GregorianMonthReport(CompiledYear(1998), 2, false);
  ASSERT_EQ(m.size(), 6u + 4 * 3);
  EXPECT_EQ(m[6].substr(0, 12), "|         1|");
  EXPECT_EQ(m.back(), Separator);
}

TEST(GregorianMonthReport, October1582SkipsFromTheFourthToTheFifteenth) {
  TextLines m = GregorianMonthReport(CompiledYear(1582), 10, false);
  // Monday 1 October to Thursday 4 October, then Friday 15 October; 21 days in four weeks.
  ASSERT_EQ(m.size(), 6u + 4 * 3);
  EXPECT_EQ(m[6], "|          |         1|         2|         3|         4|        15|        16|");
  EXPECT_EQ(m[9], "|        17|        18|        19|        20|        21|        22|        23|");
  EXPECT_EQ(m[15], "|        31|");
  EXPECT_EQ(m[17], "+----------+");
}

TEST(GregorianMonthReport, SolarTermTakesThePlaceOfTheMonthNameOnTheFirstLunarDay) {
  bool found = false;
  for (int year = 1990; year <= 2030 && !found; ++year) {
    const YearAlmanac& almanac = CompiledYear(year);
    for (int t = 1; t <= 24 && !found; ++t) {
      const JD day = DayStartJD(almanac.termHKT[t]);
      for (int i = 0; i <= almanac.lastLunation; ++i) {
        if (almanac.newMoonDay[i] != day) continue;
        const CalendarDate date = JDToDate(day);
        TextLines m = GregorianMonthReport(almanac, date.month, false);
        EXPECT_TRUE(Contains(m, "|      " + TermName(t) + "|")) << year << " term " << t;
        EXPECT_FALSE(Contains(m, "  " + LunarMonthName(almanac.monthCode[i]) + "|")) << year << " term " << t;
        found = true;
        break;
      }
    }
  }
  EXPECT_TRUE(found);
}

TEST(GregorianMonthReport, YearsBeforeTheEraAreCountedFromOne) {
  EXPECT_EQ(GregorianMonthReport(CompiledYear(0), 1, false)[1], std::string(30, ' ') + "公元前 1 年   一月");
  EXPECT_EQ(GregorianMonthReport(CompiledYear(-103), 12, false)[1], std::string(30, ' ') + "公元前 104 年 十二月");
}

TEST(LunarMonthReport, LeapFifthMonthOf1998) {
  TextLines m = LunarMonthReport(CompiledYear(1998), 105, false);
  ASSERT_GE(m.size(), 9u);
  EXPECT_EQ(m[1], std::string(24, ' ') + "戊寅年 (公元 1998 年至公元 1999 年) 閏  五月");
  EXPECT_EQ(m[4], WeekdayHeader);
  // 閏五月 began on Wednesday 24 June 1998; 小暑 fell on 7 July, its 14th day.
  EXPECT_EQ(m[6], "|          |          |          |      初一|      初二|      初三|      初四|");
  EXPECT_EQ(m[7], "|          |          |          |  24/ 6/98|  25/ 6/98|  26/ 6/98|  27/ 6/98|");
  EXPECT_TRUE(Contains(m, "|      小暑|"));
}

TEST(LunarMonthReport, SexagenaryDaysAndTwoDigitYears) {
  // 十一月 of 己卯 holds 1 January 2000, a 戊午 day and its 25th day.
  TextLines with = LunarMonthReport(CompiledYear(1999), 11, true);
  EXPECT_TRUE(Contains(with, "|戊午  廿五|"));
  EXPECT_TRUE(Contains(with, "|   1/ 1/ 0|"));
  EXPECT_FALSE(Contains(LunarMonthReport(CompiledYear(1999), 11, false), "戊午"));
}

TEST(LunarMonthReport, LaterTwelfthMonthIsTheOneOfTheSelectedLunarYear) {
  // 2022 holds the 十二月 beginning 3 January 2022 and the one beginning 23 December 2022.
  TextLines m = LunarMonthReport(CompiledYear(2022), 12, false);
  ASSERT_GE(m.size(), 8u);
  EXPECT_NE(m[7].find("  23/12/22|"), std::string::npos);
  EXPECT_FALSE(Contains(m, " 3/ 1/22|"));
}

TEST(LunarMonthReport, MonthReachingIntoTheNextYearShowsItsTerms) {
  // 十二月 of 戊寅 runs from 17 January to 15 February 1999, with 大寒 and 立春 of 1999.
  TextLines m = LunarMonthReport(CompiledYear(1998), 12, false);
  EXPECT_TRUE(Contains(m, "|      大寒|"));
  EXPECT_TRUE(Contains(m, "|      立春|"));
  EXPECT_TRUE(Contains(m, "|  15/ 2/99|"));
}

TEST(LunarMonthReport, YearsBeforeTheEraInTheTitle) {
  const YearAlmanac& almanac = CompiledYear(-1);
  EXPECT_EQ(LunarMonthReport(almanac, 1, false)[1],
            std::string(24, ' ') + "己未年 (公元前    2 年至公元前    1 年)     正月");
  const YearAlmanac& zero = CompiledYear(0);
  EXPECT_NE(LunarMonthReport(zero, 1, false)[1].find("(公元前    1 年至公元    1 年)"), std::string::npos);
}

TEST(LunarMonthReport, CodesOfTheLunarYearPutTheLeapMonthAfterItsNamesake) {
  EXPECT_EQ(LunarYearMonthCodes(CompiledYear(1998)), (std::vector<int>{1, 2, 3, 4, 5, 105, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(LunarYearMonthCodes(CompiledYear(1999)).size(), 12u);
}

// Every grid line is 1 + 11 bytes per cell; the weeks before the last are full (78 bytes) and
// the last week's rows and separator are as wide as its filled cells.
void ExpectGrid(const TextLines& m, const std::string& what) {
  ASSERT_GE(m.size(), 6u + 3 * 4) << what;
  ASSERT_EQ((m.size() - 6) % 3, 0u) << what;
  EXPECT_EQ(Big5Width(m[3]), 78) << what;
  EXPECT_EQ(Big5Width(m[4]), 78) << what;
  EXPECT_EQ(Big5Width(m[5]), 78) << what;
  for (size_t row = 6; row < m.size(); row += 3) {
    const int width = Big5Width(m[row]);
    const bool last = row + 3 == m.size();
    EXPECT_EQ(Big5Width(m[row + 1]), width) << what << " line " << row;
    EXPECT_EQ(Big5Width(m[row + 2]), last ? width : 78) << what << " line " << row;
    if (!last) {
      EXPECT_EQ(width, 78) << what << " line " << row;
    }
    EXPECT_EQ((width - 1) % 11, 0) << what << " line " << row;
  }
}

TEST(MonthReportWidths, GridsOfASampleOfYearsWithAndWithoutSexagenaryDays) {
  for (int year : {-103, -1, 0, 1, 1582, 1843, 1998, 2022, 2033, 4000}) {
    const YearAlmanac& almanac = CompiledYear(year);
    for (bool sexagenary : {false, true}) {
      for (int m = 1; m <= 12; ++m) {
        ExpectGrid(GregorianMonthReport(almanac, m, sexagenary), "year " + std::to_string(year) + " month " + std::to_string(m));
      }
      for (int code : LunarYearMonthCodes(almanac)) {
        ExpectGrid(LunarMonthReport(almanac, code, sexagenary), "year " + std::to_string(year) + " code " + std::to_string(code));
      }
    }
  }
}

}  // namespace
}  // namespace tavoli
