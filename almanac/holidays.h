#pragma once
// The public holidays of Hong Kong and the further festivals of a year, by fixed rules with the
// years in which each applies, and Easter.
#include <string>
#include <vector>

#include "almanac/text_format.h"
#include "almanac/year_almanac.h"

namespace tavoli {

// Whether the almanac has a holiday list for the year: the rules start in 1843.
bool HasHolidayList(int year);

// Day value (0 h) of Easter Sunday by the Gregorian computus, with truncating integer division,
// applied unchanged to every year (before 1583 DateToJD reads the result as a Julian date).
JD EasterJD(int year);

// What a holiday or festival is, whatever its name: a front end labels or leaves out a day by it.
// A day named by two rules in different years (英女皇壽辰, 勞動節, 抗日戰爭勝利紀念日) has one.
enum class HolidayId {
  // Public holidays
  NewYearsDay,                      // 新曆年元旦
  LunarNewYearsDay,                 // 農曆年初一
  SecondDayOfLunarNewYear,          // 農曆年初二
  ThirdDayOfLunarNewYear,           // 農曆年初三
  ChingMing,                        // 清明節
  GoodFriday,                       // 耶穌受難日
  DayAfterGoodFriday,               // 耶穌受難日翌日
  EasterSunday,                     // 復活節
  EasterMonday,                     // 復活節翌日
  LabourDay,                        // 勞動節 (a festival before 1999)
  BuddhasBirthday,                  // 佛誕
  TuenNg,                           // 端午節
  QueensBirthday,                   // 英女皇壽辰
  MondayAfterQueensBirthday,        // 英女皇壽辰後第一個星期一
  HandoverDay,                      // 回歸日
  DayAfterHandoverDay,              // 回歸日翌日
  SaturdayBeforeLiberationDay,      // 八月份最後一個星期一之前一個星期六
  LiberationDay,                    // 八月份最後一個星期一為香港重光紀念日
  VictoryDay,                       // 抗日戰爭勝利紀念日 (a festival from 1999)
  MidAutumn,                        // 中秋節
  NationalDay,                      // 國慶日
  DayAfterNationalDay,              // 國慶日翌日
  ChungYeung,                       // 重陽節
  ChristmasDay,                     // 聖誕節
  BoxingDay,                        // 聖誕節翌日
  // Festivals
  LunarNewYearsEve,                 // 大除夕
  LanternFestival,                  // 元宵節
  ValentinesDay,                    // 情人節
  WomensDay,                        // 婦女節
  CommonwealthDay,                  // 英聯邦日
  AprilFoolsDay,                    // 愚人節
  ChildrensDay,                     // 兒童節
  MothersDay,                       // 母親節
  FourthOfJuneMemorial,             // 六四紀念
  FathersDay,                       // 父親節
  HungryGhostFestival,              // 盂蘭節
  TeachersDay,                      // 教師日
  DoubleTenth,                      // 雙十節
  SunYatSensBirthday,               // 孫中山先生壽辰
  WinterSolstice,                   // 冬至
  ChristmasEve,                     // 平安夜
  NewYearsEve,                      // 小除夕
};

struct HolidayDay {
  std::string name;  // as in the holiday report, e.g. "農曆年初一"
  JD day = 0;
  HolidayId id = HolidayId::NewYearsDay;
};

// The public holidays of selectedYear in report order (those whose years include it).
std::vector<HolidayDay> PublicHolidays(const YearAlmanac& almanac);
// The festivals of selectedYear in report order; the first is always 大除夕, the last 小除夕.
std::vector<HolidayDay> Festivals(const YearAlmanac& almanac);
// Lunar day name of the last day of the previous lunar year: "廿九" or "三十".
std::string LunarNewYearEveDayName(const YearAlmanac& almanac);
// " 1/ 1/1998 星期四": day and month right-aligned in 2, year in 4, weekday.
std::string HolidayDateText(JD day);

// The holiday list: all Sundays, the public holidays, the festivals; it ends with the 小除夕 line.
TextLines HolidayReport(const YearAlmanac& almanac);
// The lines of a holiday list up to and including the first one that begins with "小除夕" (all of
// them when none does): what the whole-year text and the printed list take.
TextLines HolidayLinesThroughNewYearsEve(const TextLines& lines);

}  // namespace tavoli
