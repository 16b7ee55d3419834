// Easter, the holiday and festival rules with their years, and the holiday list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "almanac/holidays.h"
#include "text_test_years.h"

namespace tavoli {
namespace {

using testing::Big5Width;
using testing::CompiledYear;

TEST(EasterJD, KnownGregorianEasterSundays) {
  // 1818 and 2285 have the earliest possible date, 22 March, and 1886, 1943 and 2038 the latest,
  // 25 April, so both ends of the range are covered.
  const CalendarDate known[] = {{1818, 3, 22}, {1886, 4, 25}, {1943, 4, 25}, {1998, 4, 12}, {2000, 4, 23},
                                {2008, 3, 23}, {2011, 4, 24}, {2019, 4, 21}, {2024, 3, 31}, {2038, 4, 25},
                                {2285, 3, 22}};
  for (const CalendarDate& d : known) {
    EXPECT_EQ(EasterJD(d.year), DateToJD(d.year, d.month, d.day)) << d.year;
    EXPECT_EQ(WeekdayOf(EasterJD(d.year)), 0) << d.year;
  }
}

// The lines after the Sundays, as the holiday report writes them.
TextLines HolidayAndFestivalLines(const TextLines& report) {
  // The search starts at index 4 because report[0] and report[2] are blank too. The next blank
  // line ends the Sundays; it must exist, since the result starts one past it.
  auto empty = std::find(report.begin() + 4, report.end(), "");
  return TextLines(empty + 1, report.end());
}

TEST(HolidayReport, The1998List) {
  const YearAlmanac& almanac = CompiledYear(1998);
  TextLines report = HolidayReport(almanac);
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(report[0], "");
  EXPECT_EQ(report[1], "公元 1998 年公眾假期一覽");
  EXPECT_EQ(report[2], "");
  EXPECT_EQ(report[3], "所有星期日:");
  // The comparison is exact, order included, and the order is not strictly by date: 中秋節 on 5
  // October stands before 國慶日 on 1 October. The blank line and title in the middle separate the
  // public holidays from the festivals.
  const TextLines expected = {
      "新曆年元旦                            :  1/ 1/1998 星期四",
      "農曆年初一                            : 28/ 1/1998 星期三",
      "農曆年初二                            : 29/ 1/1998 星期四",
      "農曆年初三                            : 30/ 1/1998 星期五",
      "清明節                                :  5/ 4/1998 星期日",
      "耶穌受難日                            : 10/ 4/1998 星期五",
      "耶穌受難日翌日                        : 11/ 4/1998 星期六",
      "復活節                                : 12/ 4/1998 星期日",
      "復活節翌日                            : 13/ 4/1998 星期一",
      // From the regular fifth month, not the leap one.
      "端午節                                : 30/ 5/1998 星期六",
      "回歸日                                :  1/ 7/1998 星期三",
      "抗日戰爭勝利紀念日                    : 17/ 8/1998 星期一",
      "中秋節                                :  5/10/1998 星期一",
      "國慶日                                :  1/10/1998 星期四",
      "國慶日翌日                            :  2/10/1998 星期五",
      "重陽節                                : 28/10/1998 星期三",
      "聖誕節                                : 25/12/1998 星期五",
      "聖誕節翌日                            : 26/12/1998 星期六",
      "",
      "公元 1998 年重要節日一覽",
      "",
      "大除夕 (農曆年廿九)  : 27/ 1/1998 星期二",
      "元宵節               : 11/ 2/1998 星期三",
      "情人節               : 14/ 2/1998 星期六",
      "婦女節               :  8/ 3/1998 星期日",
      "愚人節               :  1/ 4/1998 星期三",
      "兒童節               :  4/ 4/1998 星期六",
      "勞動節               :  1/ 5/1998 星期五",
      "母親節               : 10/ 5/1998 星期日",
      "六四紀念             :  4/ 6/1998 星期四",
      "父親節               : 21/ 6/1998 星期日",
      "盂蘭節               :  4/ 9/1998 星期五",
      "教師日               : 10/ 9/1998 星期四",
      "雙十節               : 10/10/1998 星期六",
      "孫中山先生壽辰       : 12/11/1998 星期四",
      "冬至                 : 22/12/1998 星期二",
      "平安夜               : 24/12/1998 星期四",
      "小除夕               : 31/12/1998 星期四",
  };
  EXPECT_EQ(HolidayAndFestivalLines(report), expected);
}

bool HasLine(const TextLines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Finds a day whatever its date. The space after the name keeps 國慶日 from matching 國慶日翌日, and the
// colon limits the match to lines that have a label.
bool HasLabel(const TextLines& lines, const std::string& name) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.starts_with(name + " ") && l.find(':') != std::string::npos;
  });
}

// The years around the handover: the lines each list holds, and the lines and names it must not.
TEST(HolidayReport, ListsOfTheYearsAroundTheHandover) {
  // A name can move between the two lists, and then the padding of its label tells which list a
  // line came from. In 1997 勞動節 is a festival, so its wide holiday line is the absent one; in 1999
  // it is the reverse. absentNames is for days that neither list may hold.
  struct Case {
    int year;
    std::vector<std::string> lines;
    std::vector<std::string> absentLines;
    std::vector<std::string> absentNames;
  };
  const Case cases[] = {
      {1996,
       {"英女皇壽辰                            : 15/ 6/1996 星期六",
        "英女皇壽辰後第一個星期一              : 17/ 6/1996 星期一",
        "八月份最後一個星期一之前一個星期六    : 24/ 8/1996 星期六",
        "八月份最後一個星期一為香港重光紀念日  : 26/ 8/1996 星期一",
        "英聯邦日             : 11/ 3/1996 星期一"},
       {},
       {"回歸日", "國慶日", "抗日戰爭勝利紀念日"}},
      {1997,
       {"英女皇壽辰                            : 28/ 6/1997 星期六",
        "英女皇壽辰後第一個星期一              : 30/ 6/1997 星期一",
        "回歸日                                :  1/ 7/1997 星期二",
        "回歸日翌日                            :  2/ 7/1997 星期三",
        "抗日戰爭勝利紀念日                    : 18/ 8/1997 星期一",
        "國慶日                                :  1/10/1997 星期三",
        "國慶日翌日                            :  2/10/1997 星期四",
        "英聯邦日             : 10/ 3/1997 星期一",
        "勞動節               :  1/ 5/1997 星期四"},
       {"勞動節                                :  1/ 5/1997 星期四"},
       {"八月份最後一個星期一為香港重光紀念日", "教師日"}},
      {1999,
       {"勞動節                                :  1/ 5/1999 星期六",
        "佛誕                                  : 22/ 5/1999 星期六",
        "抗日戰爭勝利紀念日   : 16/ 8/1999 星期一",
        "大除夕 (農曆年三十)  : 15/ 2/1999 星期一"},
       {"勞動節               :  1/ 5/1999 星期六"},
       {"國慶日翌日", "英女皇壽辰", "英聯邦日"}},
  };
  for (const Case& c : cases) {
    const TextLines r = HolidayReport(CompiledYear(c.year));
    for (const std::string& line : c.lines) EXPECT_TRUE(HasLine(r, line)) << c.year << ": " << line;
    for (const std::string& line : c.absentLines) EXPECT_FALSE(HasLine(r, line)) << c.year << ": " << line;
    for (const std::string& name : c.absentNames) EXPECT_FALSE(HasLabel(r, name)) << c.year << ": " << name;
  }
  EXPECT_EQ(HolidayReport(CompiledYear(1999)).back(), "小除夕               : 31/12/1999 星期五");
}

bool Listed(const std::vector<HolidayDay>& days, const std::string& name) {
  return std::any_of(days.begin(), days.end(), [&](const HolidayDay& d) { return d.name == name; });
}

TEST(HolidayRules, EachRuleHoldsFromItsFirstToItsLastYear) {
  // Each rule with a range of years, checked on the years on both sides of its ends.
  struct Case {
    const char* name;
    bool festival;
    int first;  // 0: from the earliest year
    int last;   // 0: no last year
  } cases[] = {
      {"勞動節", false, 1999, 0},       {"佛誕", false, 1999, 0},
      {"英女皇壽辰後第一個星期一", false, 1952, 1997},
      {"回歸日", false, 1997, 0},       {"回歸日翌日", false, 1997, 1997},
      {"八月份最後一個星期一之前一個星期六", false, 1946, 1996},
      {"八月份最後一個星期一為香港重光紀念日", false, 1946, 1996},
      {"抗日戰爭勝利紀念日", false, 1997, 1998}, {"國慶日", false, 1997, 0},
      {"國慶日翌日", false, 1997, 1998}, {"英聯邦日", true, 0, 1997},
      {"勞動節", true, 1950, 1998},     {"六四紀念", true, 1989, 0},
      {"抗日戰爭勝利紀念日", true, 1999, 0}, {"教師日", true, 1998, 0},
      {"雙十節", true, 1912, 0},        {"孫中山先生壽辰", true, 1926, 0},
  };
  for (const Case& c : cases) {
    // Each end is tried together with the year just outside it. For 回歸日翌日, which holds in 1997
    // only, that gives 1996, 1997, 1997 and 1998.
    for (int year : {c.first - 1, c.first, c.last, c.last + 1}) {
      // An open end of 0 yields -1, 0 or 1 here, which is no boundary to test: 回歸日, from 1997 on,
      // keeps only 1996 and 1997.
      if (year <= 1) continue;
      const YearAlmanac& almanac = CompiledYear(year);
      const bool expected = (c.first == 0 || year >= c.first) && (c.last == 0 || year <= c.last);
      // The flag chooses the list, as one name can be in either: 勞動節 is a festival up to 1998 and
      // a public holiday from 1999, so its two rows meet without overlapping.
      EXPECT_EQ(Listed(c.festival ? Festivals(almanac) : PublicHolidays(almanac), c.name), expected) << c.name << " " << year;
    }
  }
  // The Queen's birthday: the third Saturday of June from 1952 to 1996, 28 June in 1997.
  EXPECT_TRUE(HasLine(HolidayReport(CompiledYear(1952)), "英女皇壽辰                            : 21/ 6/1952 星期六"));
  // The year just before the birthday's range, checked here because the name has no row in the
  // table.
  EXPECT_FALSE(Listed(PublicHolidays(CompiledYear(1951)), "英女皇壽辰"));
}

// A front end keys on the identifier: a day named by rules of different years keeps one, whether
// it is a public holiday or a festival that year, and every day of a list has its own.
TEST(HolidayIds, OneForEachDayWhateverRuleOrListNamesIt) {
  // Gives the id of the first day with that name. A fatal assertion cannot be used in a lambda
  // that returns a value, so a missing name is recorded as a failure and NewYearsDay only fills
  // the return.
  const auto idOf = [](const std::vector<HolidayDay>& days, const std::string& name) {
    for (const HolidayDay& h : days) {
      if (h.name == name) return h.id;
    }
    ADD_FAILURE() << name;
    return HolidayId::NewYearsDay;
  };
  EXPECT_EQ(idOf(Festivals(CompiledYear(1998)), "勞動節"), HolidayId::LabourDay);
  EXPECT_EQ(idOf(PublicHolidays(CompiledYear(1999)), "勞動節"), HolidayId::LabourDay);
  EXPECT_EQ(idOf(PublicHolidays(CompiledYear(1998)), "抗日戰爭勝利紀念日"), HolidayId::VictoryDay);
  EXPECT_EQ(idOf(Festivals(CompiledYear(1999)), "抗日戰爭勝利紀念日"), HolidayId::VictoryDay);
  EXPECT_EQ(idOf(PublicHolidays(CompiledYear(1996)), "英女皇壽辰"), HolidayId::QueensBirthday);
  EXPECT_EQ(idOf(PublicHolidays(CompiledYear(1997)), "英女皇壽辰"), HolidayId::QueensBirthday);
  EXPECT_EQ(Festivals(CompiledYear(1998)).front().id, HolidayId::LunarNewYearsEve);
  EXPECT_EQ(Festivals(CompiledYear(1998)).back().id, HolidayId::NewYearsEve);
  for (int year : {1900, 1996, 1997, 1999}) {
    // The braces build a temporary list that lives until the loop ends, so the reference stays
    // valid. Pairs are compared within one list; the holidays and festivals of a year are not set
    // against each other.
    for (const auto& days : {PublicHolidays(CompiledYear(year)), Festivals(CompiledYear(year))}) {
      for (size_t i = 0; i < days.size(); ++i) {
        for (size_t j = i + 1; j < days.size(); ++j) EXPECT_NE(days[i].id, days[j].id) << year << " " << days[j].name;
      }
    }
  }
}

TEST(HolidayReport, SundayListOfTenPerLine) {
  // 2006 began on a Sunday and has 53 of them; 1998 has 52.
  TextLines r = HolidayReport(CompiledYear(2006));
  ASSERT_GT(r.size(), 11u);
  // Each Sunday takes six columns, as in " 1/ 1 ", so ten fill 60. The 53 Sundays make five full
  // lines, indexes 4 to 8, and leave three for index 9.
  for (int i = 4; i <= 8; ++i) EXPECT_EQ(Big5Width(r[i]), 60) << r[i];
  EXPECT_EQ(r[4].substr(0, 12), " 1/ 1  8/ 1 ");
  EXPECT_EQ(r[9], "17/12 24/12 31/12 ");
  EXPECT_EQ(r[10], "");
  TextLines r1998 = HolidayReport(CompiledYear(1998));
  // 52 Sundays leave two after the five full lines, so the blank line keeps its index.
  EXPECT_EQ(r1998[9], "20/12 27/12 ");
  EXPECT_EQ(r1998[10], "");
}

TEST(HolidayReport, LabelsHaveTheirFixedWidths) {
  for (int year : {1900, 1950, 1996, 1997, 1998, 1999, 2024}) {
    TextLines r = HolidayReport(CompiledYear(year));
    // This title divides the report: label lines above it are public holidays, those below are
    // festivals. It has to be found, or the width check would take every line for a holiday.
    auto festivalsTitle = std::find_if(r.begin(), r.end(), [](const std::string& l) { return l.ends_with("重要節日一覽"); });
    ASSERT_NE(festivalsTitle, r.end());
    for (auto it = r.begin(); it != r.end(); ++it) {
      // Titles, blank lines and the Sunday dates have no colon followed by a space, so the dated
      // label lines remain.
      if (it->find(": ") == std::string::npos || it->find("所有") == 0) continue;
      // label + "dd/mm/yyyy 星期x"
      EXPECT_EQ(Big5Width(*it), (it < festivalsTitle ? 40 : 23) + 17) << year << ": " << *it;
    }
    EXPECT_TRUE(r.back().starts_with("小除夕")) << year;
  }
}

TEST(HolidayReport, TitlesOfYearsBeforeTheEraUseTheEraForm) {
  // Years are counted with a zero, so year 0 is printed as year 1 before the era, and both titles
  // must use that form.
  TextLines r = HolidayReport(CompiledYear(0));
  EXPECT_EQ(r[1], "公元前    1 年公眾假期一覽");
  EXPECT_TRUE(HasLine(r, "公元前    1 年重要節日一覽"));
}

TEST(HolidayLinesThroughNewYearsEve, StopsAtTheFirstLastDayOfTheYearLine) {
  // The matching line itself is kept and only what follows it is dropped; without such a line the
  // whole input comes back.
  TextLines lines = {"", "a", "小除夕               : 31/12/1998 星期四", "after"};
  EXPECT_EQ(HolidayLinesThroughNewYearsEve(lines), (TextLines{lines[0], lines[1], lines[2]}));
  EXPECT_EQ(HolidayLinesThroughNewYearsEve({"x", "y"}), (TextLines{"x", "y"}));
}

}  // namespace
}  // namespace tavoli
