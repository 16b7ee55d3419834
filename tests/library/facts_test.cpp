// What the library says of a day beside the lunar date: the 生肖, the month's and the hour's stems
// and branches, the place in the 60-year cycles, the solar terms around it; and the values'
// texts and order.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "tavoli/tavoli.h"

namespace {

using namespace std::chrono;
using tavoli::CivilDate;
using tavoli::LunarDate;
using tavoli::Refusal;

const tavoli::Calendar& Shared() {
  static const tavoli::Calendar calendar;
  return calendar;
}

TEST(LibraryFacts, ZodiacMonthAndCycleOfADay) {
  struct Case {
    year_month_day day;
    const char* zodiac;  // of the lunar year the day lies in
    const char* month;   // stem and branch, from the sectional terms
    int cycle;
    int yearOfCycle;
  } cases[] = {
      // 2027's new year: 丁未, a 羊 year, in the 寅 month that 立春 (4 February) opened.
      {2027y / February / 6, "羊", "壬寅", 78, 44},
      // Before 立春 the month is the last of 丙午's: 辛丑.
      {2027y / February / 3, "馬", "辛丑", 78, 43},
      {1998y / June / 24, "虎", "戊午", 78, 15},
      // After 小寒, before 立春 and the new year: 丁丑's 癸丑 month.
      {1998y / January / 10, "牛", "癸丑", 78, 14},
      // Before 小寒: the 子 month 大雪 of 1997 opened.
      {1998y / January / 1, "牛", "壬子", 78, 14},
      {1984y / February / 10, "鼠", "丙寅", 78, 1},
  };
  for (const Case& c : cases) {
    const sys_days day{c.day};
    const auto lunar = Shared().ToLunar(day).value();
    EXPECT_EQ(tavoli::ZodiacOf(lunar.lunarYear).value(), c.zodiac) << tavoli::ToString(lunar.date);
    EXPECT_EQ(tavoli::ZodiacOf(lunar.lunarYearBegins).value(), c.zodiac) << tavoli::ToString(lunar.date);
    EXPECT_EQ(Shared().SexagenaryMonthOf(day).value().name, c.month) << tavoli::ToString(lunar.date);
    const int year = static_cast<int>(c.day.year());
    EXPECT_EQ(tavoli::Year::Compile(year).value().SexagenaryMonthOf(day).value().name, c.month);
    EXPECT_EQ(tavoli::CycleYearOf(lunar.lunarYearBegins).value(), (tavoli::CycleYear{c.cycle, c.yearOfCycle}));
  }
  EXPECT_EQ(tavoli::CycleYearOf(-2636).value(), (tavoli::CycleYear{1, 1}));
  EXPECT_EQ(tavoli::CycleYearOf(-2637).refusal(), Refusal::YearBeforeCycles);
  EXPECT_EQ(tavoli::ZodiacOf(tavoli::Sexagenary{0, 12, ""}).refusal(), Refusal::SexagenaryMismatch);
  EXPECT_EQ(tavoli::Year::Compile(1998).value().SexagenaryMonthOf(sys_days{1999y / January / 1}).refusal(),
            Refusal::DayOutsideYear);
  EXPECT_EQ(Shared().SexagenaryMonthOf(sys_days{11001y / June / 1}).refusal(), Refusal::YearOutOfRange);
}

#ifdef TAVOLI_COMMAND
// What `tavoli date DAY` prints, in UTF-8.
std::string CommandOutput(const std::string& day) {
  const std::string command = "LC_ALL=C.UTF-8 " TAVOLI_COMMAND " date " + day;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  char buffer[4096];
  for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
  return out;
}

// The command's lines of the 生肖, the month's stem and branch and the day's twelve 時辰 are the
// library's, and for 2027-02-06 (丁未's 正月初一, 丙辰 day) what the almanacs give.
TEST(LibraryFacts, TheCommandPrintsTheLibrarysFactsOfADay) {
  struct Case {
    const char* day;
    const char* zodiac;
    const char* month;
    const char* firstHour;  // the 子 hour of the day, 23 h of the day before
  } cases[] = {
      {"2027-02-06", "羊", "壬寅", "戊子"},
      {"2027-02-03", "馬", "辛丑", "壬子"},
      {"1998-06-24", "虎", "戊午", "庚子"},
  };
  for (const Case& c : cases) {
    const std::string out = CommandOutput(c.day);
    const tavoli::CivilDate date{std::stoi(std::string(c.day, 4)), std::stoi(std::string(c.day + 5, 2)),
                                 std::stoi(std::string(c.day + 8, 2))};
    const sys_days day = tavoli::DayOf(date).value();
    const auto lunar = Shared().ToLunar(day).value();
    const std::string zodiac = tavoli::ZodiacOf(lunar.lunarYear).value();
    const std::string month = Shared().SexagenaryMonthOf(day).value().name;
    std::string twelve;
    for (int h = 0; h < 12; ++h) {
      // The middle of each 時辰: 0 h, 2 h, ... 22 h Hong Kong time.
      const sys_seconds at = day - hours{8} + hours{2 * h};
      twelve += (h == 0 ? "" : " ") + tavoli::SexagenaryHourOf(at).value().name;
    }
    EXPECT_EQ(zodiac, c.zodiac) << c.day;
    EXPECT_EQ(month, c.month) << c.day;
    EXPECT_EQ(twelve.substr(0, 6), c.firstHour) << c.day;
    EXPECT_NE(out.find("生肖 " + zodiac + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("月干支 " + month + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("十二時辰 " + twelve + "\n"), std::string::npos) << out;
  }
}
#endif

TEST(LibraryFacts, HourStemsAndBranchesFollowTheDay) {
  // 24 June 1998 is a 壬寅 day: its 子 hour is 庚子 (丁 and 壬 days begin with 庚子).
  const sys_seconds midnight = sys_days{1998y / June / 24} - hours{8};
  struct Case {
    hours hongKong;
    const char* name;
  } cases[] = {
      {hours{0}, "庚子"}, {hours{1}, "辛丑"}, {hours{12}, "丙午"}, {hours{22}, "辛亥"},
      // 23 h opens the next day's 子 hour, of a 癸卯 day: 壬子.
      {hours{23}, "壬子"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tavoli::SexagenaryHourOf(midnight + c.hongKong + minutes{30}).value().name, c.name) << c.hongKong.count();
  }
  EXPECT_EQ(tavoli::HongKongDay(midnight), sys_days{1998y / June / 24});
  EXPECT_EQ(tavoli::HongKongDay(midnight - seconds{1}), sys_days{1998y / June / 23});
  EXPECT_EQ(tavoli::SexagenaryHourOf(sys_seconds::max()).refusal(), Refusal::GregorianDateMissing);
}

TEST(LibraryFacts, TheTermOnOrAroundADay) {
  const sys_days newYear{2027y / February / 6};
  EXPECT_EQ(Shared().TermOnOrAfter(newYear).value().name, "雨水");
  EXPECT_EQ(Shared().TermOnOrBefore(newYear).value().name, "立春");
  const auto spring = Shared().TermOnOrBefore(newYear).value();
  const sys_days springDay = tavoli::HongKongDay(floor<seconds>(spring.instant.ut));
  EXPECT_EQ(springDay, sys_days{2027y / February / 4});
  EXPECT_EQ(Shared().TermOnOrAfter(springDay).value().name, "立春");
  // Around the turn of the year: the next year's 小寒, the year's 冬至 before it.
  const auto next = Shared().TermOnOrAfter(sys_days{2027y / December / 31}).value();
  EXPECT_EQ(next.name, "小寒");
  EXPECT_EQ(next.year, 2028);
  EXPECT_EQ(Shared().TermOnOrBefore(sys_days{2027y / January / 1}).value().year, 2026);
}

TEST(LibraryFacts, TextsOfTheValues) {
  struct Case {
    std::string text;
    const char* expected;
  } cases[] = {
      {tavoli::ToString(CivilDate{1998, 6, 24}), "1998-06-24"},
      {tavoli::ToString(CivilDate{-103, 1, 1}), "-0103-01-01"},
      {tavoli::ToString(CivilDate{11000, 12, 31}), "11000-12-31"},
      {tavoli::ToString(CivilDate{INT_MIN, 0, 0}), "-2147483648-00-00"},
      {tavoli::ToString(LunarDate{5, true, 1}), "閏五月初一"},
      {tavoli::ToString(LunarDate{1, false, 15}), "正月十五"},
      {tavoli::ToString(LunarDate{13, false, 0}), "13月0日"},
      {tavoli::ToString(tavoli::Sexagenary{4, 2, "戊寅"}), "戊寅"},
      {tavoli::ToString(tavoli::Instant{sys_days{1998y / June / 24} + hours{3} + minutes{12} + milliseconds{45123}, 0, {}}),
       "1998-06-24T03:12:45.123Z"},
      {tavoli::ToString(tavoli::Instant{sys_days{-103y / March / 1} + milliseconds{7}, 0, {}}), "-0103-03-01T00:00:00.007Z"},
      {tavoli::ToString(tavoli::HongKongTime{{1998, 6, 21}, 17, 9}), "1998-06-21T17:09"},
      {tavoli::ToString(tavoli::HongKongTime{{-103, 1, 1}, 0, 0}), "-0103-01-01T00:00"},
      {tavoli::ToString(tavoli::UtcTime{{11000, 12, 31}, 9, 49}), "11000-12-31T09:49Z"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
  std::ostringstream out;
  out << CivilDate{1582, 10, 4} << ' ' << LunarDate{12, false, 30} << ' ' << *tavoli::YearNameOf(2027);
  EXPECT_EQ(out.str(), "1582-10-04 十二月三十 丁未");
}

TEST(LibraryFacts, DatesInTheOrderOfTheirDays) {
  EXPECT_LT((CivilDate{1582, 10, 4}), (CivilDate{1582, 10, 15}));
  EXPECT_LT((CivilDate{-104, 12, 31}), (CivilDate{-103, 1, 1}));
  EXPECT_LT((LunarDate{5, false, 30}), (LunarDate{5, true, 1}));
  EXPECT_LT((LunarDate{5, true, 29}), (LunarDate{6, false, 1}));
  const auto& phases = tavoli::Year::Compile(1998).value().phases();
  EXPECT_LT(phases[0].newMoon, phases[0].fullMoon);
  EXPECT_EQ(phases[1].newMoon, phases[1].newMoon);
  const auto day = Shared().ToLunar(sys_days{1998y / June / 24}).value();
  EXPECT_EQ(day.lunarDate(), (LunarDate{5, true, 1}));
  EXPECT_EQ(Shared().FromLunarYear(1998, day.lunarDate()).value().day, day.day);
}

}  // namespace
