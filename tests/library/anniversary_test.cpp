// Lunar anniversaries: where the custom puts a date a year lacks, the window of days, the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "tavoli/tavoli.h"

namespace {

using namespace std::chrono;
using tavoli::Anniversary;
using tavoli::AnniversaryOccurrence;
using tavoli::AnniversaryRule;
using tavoli::Calendar;
using tavoli::CivilDate;
using tavoli::Refusal;

// Checks how yearly lunar dates are built, placed on Gregorian days and refused. Date makes an
// Anniversary from a month, a day and a rule; the tests pass it with a Calendar to
// OccurrenceInLunarYear for one lunar year, to OccurrencesInYears for Gregorian years or to
// OccurrencesOf for a window of days. Results are held against fixed tables and against what
// Calendar::ToLunar gives for the same day, so both paths must agree. Tests that need a Calendar
// make their own, so none depends on another's compiled years.
constexpr AnniversaryRule Custom{};
// The first flag sends the 三十 of a 29-day month on to the next month's 初一; without it the date
// falls back to 廿九.
constexpr AnniversaryRule NextDay{true, false};
// The second flag keeps a leap month's date in the ordinary month even in a year that has the leap
// month: 閏五月初一 of 2028 falls on 24 May, not 23 June.
constexpr AnniversaryRule OrdinaryMonth{false, true};

// Takes the day before the leap flag, while the braces passed to Of put the flag second. An
// invalid date fails the test without ending it and yields a default Anniversary, because a
// function that returns a value cannot use ASSERT.
Anniversary Date(int month, int day, bool leap, AnniversaryRule rule = Custom) {
  const auto a = Anniversary::Of({month, leap, day}, rule);
  EXPECT_TRUE(a.ok()) << month << "/" << day << (leap ? " leap" : "");
  return a.ok() ? *a : Anniversary{};
}

TEST(LibraryAnniversary, WhereTheCustomPutsEachDate) {
  // 2027 has no leap month and a 29-day 五月, 八月 and 十二月; 2028 has a 29-day 閏五月 after a
  // 30-day 五月.
  struct Case {
    Anniversary anniversary;
    // The lunar year asked for, which need not be the Gregorian year of the result: 十二月三十 of 2027
    // falls on 2028-01-25.
    int lunarYear;
    CivilDate falls;
    int month;
    bool leap;
    int day;
    // Empty when the date stays in its own month and day; moved() must be true exactly when this
    // is not empty.
    std::string note;
  };
  // The two adjustments can stack. 閏五月三十 in 2027 first goes to 五月, as there is no leap month, then
  // to 廿九, as that 五月 has 29 days: 初一 is 5 June, so 廿九 is 3 July, and the note gives both reasons
  // in that order.
  const Case cases[] = {
      // 1998-06-24 was 閏五月初一.
      {Date(5, 1, true), 2027, {2027, 6, 5}, 5, false, 1, "該年沒有閏五月"},
      {Date(5, 1, true), 2028, {2028, 6, 23}, 5, true, 1, ""},
      {Date(5, 1, true, OrdinaryMonth), 2028, {2028, 5, 24}, 5, false, 1, "閏月按平月計"},
      // An ordinary month's date never falls in the leap month after it.
      {Date(5, 1, false), 2028, {2028, 5, 24}, 5, false, 1, ""},
      {Date(5, 30, false), 2028, {2028, 6, 22}, 5, false, 30, ""},
      {Date(5, 30, false, NextDay), 2027, {2027, 7, 4}, 6, false, 1, "五月只有二十九天，順延至翌日"},
      // A 三十 of a 29-day month.
      {Date(8, 30, false), 2027, {2027, 9, 29}, 8, false, 29, "八月只有二十九天，改為廿九"},
      {Date(8, 30, false, NextDay), 2027, {2027, 9, 30}, 9, false, 1, "八月只有二十九天，順延至翌日"},
      {Date(5, 30, true), 2028, {2028, 7, 21}, 5, true, 29, "閏五月只有二十九天，改為廿九"},
      {Date(5, 30, true, NextDay), 2028, {2028, 7, 22}, 6, false, 1, "閏五月只有二十九天，順延至翌日"},
      {Date(5, 30, true), 2027, {2027, 7, 3}, 5, false, 29, "該年沒有閏五月，五月只有二十九天，改為廿九"},
      // 十二月三十 of a short 十二月: its 廿九, 除夕; or the next lunar year's 正月初一.
      {Date(12, 30, false), 2027, {2028, 1, 25}, 12, false, 29, "十二月只有二十九天，改為廿九"},
      {Date(12, 30, false, NextDay), 2027, {2028, 1, 26}, 1, false, 1, "十二月只有二十九天，順延至翌日"},
      {Date(12, 30, false), 2029, {2030, 2, 2}, 12, false, 30, ""},
  };
  const Calendar calendar;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anniversary.name() + " in " + std::to_string(c.lunarYear));
    const auto found = tavoli::OccurrenceInLunarYear(calendar, c.anniversary, c.lunarYear);
    ASSERT_TRUE(found.ok()) << found.text();
    const AnniversaryOccurrence& o = *found;
    EXPECT_EQ(o.date, c.falls);
    EXPECT_EQ(o.day, *tavoli::DayOf(c.falls));
    // The occurrence stays with the year it was asked for, even when the rule carries the day into
    // the next one. 十二月三十 of 2027 under NextDay keeps lunarYear 2027, while fallsInLunarYear,
    // compared below, is 2028.
    EXPECT_EQ(o.lunarYear, c.lunarYear);
    EXPECT_EQ(o.lunarYearName, tavoli::YearNameOf(c.lunarYear).value());
    EXPECT_EQ(o.fallsOn, (tavoli::LunarDate{c.month, c.leap, c.day}));
    EXPECT_EQ(tavoli::MoveNote(c.anniversary, o), c.note);
    EXPECT_EQ(o.moved(), !c.note.empty());
    // The day the conversions give for the lunar date it falls on.
    const auto lunar = calendar.ToLunar(o.day);
    ASSERT_TRUE(lunar.ok());
    EXPECT_EQ(std::tuple(lunar->month, lunar->leap, lunar->dayOfMonth, lunar->lunarYearBegins),
              std::tuple(o.fallsOn.month, o.fallsOn.leap, o.fallsOn.day, o.fallsInLunarYear));
    EXPECT_EQ(tavoli::FallsOnName(o), lunar->lunarYear.name + "年" + lunar->monthName + lunar->dayOfMonthName);
  }
  // The 廿九 of a short 十二月 is 除夕, the next day the new year.
  const auto eve = calendar.ToLunar(*tavoli::DayOf({2028, 1, 25}));
  // Stops the test before the first element of an empty list is read.
  ASSERT_FALSE(eve->observances.empty());
  EXPECT_EQ(eve->observances[0].name, "大除夕");
}

TEST(LibraryAnniversary, FirstDayOfTheFirstMonthIsEachYearsLunarNewYearsDay) {
  const Calendar calendar;
  const auto found = tavoli::OccurrencesInYears(calendar, Date(1, 1, false), 1843, 2200);
  ASSERT_TRUE(found.ok());
  // One occurrence for each Gregorian year, both ends counted: 358. The unsigned literals match
  // the type of size().
  ASSERT_EQ(found->size(), 2200u - 1843u + 1u);
  for (const AnniversaryOccurrence& o : *found) {
    const auto day = calendar.ToLunar(o.day);
    ASSERT_TRUE(day.ok());
    const auto& holidays = day->observances;
    // Searches the whole list, so the test does not depend on the holiday's place among the day's
    // observances.
    EXPECT_TRUE(std::any_of(holidays.begin(), holidays.end(),
                            [](const tavoli::Observance& h) { return h.publicHoliday && h.name == "農曆年初一"; }))
        << o.lunarYear;
    EXPECT_FALSE(o.moved());
  }
}

TEST(LibraryAnniversary, TheLunarDateOfABirthDay) {
  const Calendar calendar;
  // The rule is not derived from the day; it is passed in and must come back unchanged from
  // rule().
  const auto born = Anniversary::OfDay(calendar, sys_days{1998y / June / 24}, NextDay);
  ASSERT_TRUE(born.ok());
  EXPECT_EQ(std::tuple(born->month(), born->day(), born->leap()), std::tuple(5, 1, true));
  EXPECT_EQ(born->rule(), NextDay);
  EXPECT_EQ(born->name(), "閏五月初一");
  // Beyond the months of the first and the last year.
  EXPECT_EQ(Anniversary::OfDay(calendar, *tavoli::DayOf({11001, 12, 31})).refusal(), Refusal::YearOutOfRange);
  EXPECT_EQ(Anniversary::OfDay(calendar, *tavoli::DayOf({-104, 11, 1})).refusal(), Refusal::YearOutOfRange);
}

// Runs past both ends of the valid ranges, 15 months by 33 days by 2 leap flags, of which 720
// combinations must be accepted.
TEST(LibraryAnniversary, EveryMonthAndDayIsOneAndNothingElse) {
  for (int month = -1; month <= 13; ++month) {
    for (int day = -1; day <= 31; ++day) {
      for (const bool leap : {false, true}) {
        const auto a = Anniversary::Of({month, leap, day}, NextDay);
        // The leap flag plays no part: a leap form of each month is accepted with up to 30 days,
        // whether or not a given year has that month.
        const bool valid = month >= 1 && month <= 12 && day >= 1 && day <= 30;
        ASSERT_EQ(a.ok(), valid) << month << "/" << day;
        if (!valid) {
          EXPECT_EQ(a.refusal(), Refusal::LunarDateMissing);
          EXPECT_EQ(a.text(), "此農曆日期並不存在!");
        } else {
          EXPECT_EQ(std::tuple(a->month(), a->day(), a->leap(), a->rule()), std::tuple(month, day, leap, NextDay));
        }
      }
    }
  }
  EXPECT_EQ(Date(10, 20, false).name(), "十月二十");
  EXPECT_EQ(Date(12, 30, true).name(), "閏十二月三十");
}

TEST(LibraryAnniversary, OccurrencesByGregorianDayEachWithItsLunarYear) {
  const Calendar calendar;
  // 十二月初一 falls on 2027-01-08 (of lunar 2026), 2027-12-28 (lunar 2027), 2029-01-15 (lunar
  // 2028): the Gregorian year 2027 holds two, 2028 none.
  const auto in2027 = tavoli::OccurrencesInYears(calendar, Date(12, 1, false), 2027, 2027);
  ASSERT_TRUE(in2027.ok());
  ASSERT_EQ(in2027->size(), 2u);
  EXPECT_EQ((*in2027)[0].date, (CivilDate{2027, 1, 8}));
  EXPECT_EQ((*in2027)[0].lunarYear, 2026);
  EXPECT_EQ((*in2027)[1].date, (CivilDate{2027, 12, 28}));
  EXPECT_EQ((*in2027)[1].lunarYear, 2027);
  // A year without an occurrence is a successful empty result, not a refusal.
  EXPECT_TRUE(tavoli::OccurrencesInYears(calendar, Date(12, 1, false), 2028, 2028).value().empty());
  // A window of days holds its ends, and one day alone holds the occurrence on it.
  const sys_days day = *tavoli::DayOf({2027, 12, 28});
  EXPECT_EQ(tavoli::OccurrencesOf(calendar, Date(12, 1, false), day, day).value().size(), 1u);
  // The next 十二月初一 is 2029-01-15, 384 days after this one, so a window ending at 300 days misses
  // it.
  EXPECT_TRUE(tavoli::OccurrencesOf(calendar, Date(12, 1, false), day + days{1}, day + days{300}).value().empty());
  // A window whose last day precedes its first is empty rather than refused.
  EXPECT_TRUE(tavoli::OccurrencesOf(calendar, Date(12, 1, false), day, day - days{1}).value().empty());
  // The first and last years compiled.
  const auto whole = tavoli::OccurrencesInYears(calendar, Date(6, 15, false), -103, -100);
  ASSERT_TRUE(whole.ok());
  ASSERT_EQ(whole->size(), 4u);
  EXPECT_EQ(whole->front().lunarYear, -103);
  EXPECT_EQ(tavoli::OccurrencesInYears(calendar, Date(1, 1, false), 10999, 11000).value().size(), 2u);
  // Outside them.
  for (const auto& [first, last] : {std::pair{-104, 2000}, {2000, 11001}}) {
    EXPECT_EQ(tavoli::OccurrencesInYears(calendar, Date(1, 1, false), first, last).refusal(), Refusal::YearOutOfRange);
  }
  EXPECT_EQ(tavoli::OccurrencesOf(calendar, Date(1, 1, false), *tavoli::DayOf({-104, 12, 31}), day).refusal(),
            Refusal::YearOutOfRange);
  EXPECT_EQ(tavoli::OccurrenceInLunarYear(calendar, Date(1, 1, false), 11001).refusal(), Refusal::YearOutOfRange);
  // 十二月 of lunar 11000 lies in 11001.
  EXPECT_EQ(tavoli::OccurrenceInLunarYear(calendar, Date(12, 15, false), 11000).refusal(), Refusal::YearOutOfRange);
  // The same lunar year is accepted here, so the refusal above depends on where the day lands, not
  // on the lunar year alone.
  EXPECT_TRUE(tavoli::OccurrenceInLunarYear(calendar, Date(6, 15, false), 11000).ok());
}

TEST(LibraryAnniversary, ManyAtOnceAsEachAlone) {
  // Room for eight years against a window of some forty, so the answers must hold even though the
  // calendar cannot keep them all.
  const Calendar calendar(8);
  const std::vector<Anniversary> list = {Date(5, 1, true), Date(12, 30, false, NextDay), Date(8, 15, false),
                                         Date(1, 1, false), Date(11, 30, true, OrdinaryMonth)};
  const sys_days first = *tavoli::DayOf({1990, 3, 1}), last = *tavoli::DayOf({2030, 2, 1});
  const auto together = tavoli::OccurrencesOf(calendar, list, first, last);
  ASSERT_TRUE(together.ok());
  ASSERT_EQ(together->size(), list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto alone = tavoli::OccurrencesOf(calendar, list[i], first, last);
    ASSERT_TRUE(alone.ok());
    EXPECT_EQ((*together)[i], *alone) << list[i].name();
    // 正月初一 sets the lower bound: the window takes in the new years of 1991 to 2029, 39 in all, and
    // ends just before that of 2030, on 3 February.
    EXPECT_GE(alone->size(), 39u);
  }
}

TEST(LibraryAnniversary, EntriesOfNameMonthAndDay) {
  struct Case {
    std::string entry;
    Refusal refusal;
    // The defaults let a refused row stop after its refusal, since the loop reads these fields
    // only for entries that parse.
    std::string name = {};
    int month = 0, day = 0;
    bool leap = false;
  };
  // A name may itself hold a colon, blanks around the fields are dropped and the leap word may be
  // in capitals. Numbers that parse but name no lunar date, such as month 13 or 0, give
  // LunarDateMissing; fields that do not parse, such as -8 or 八, give AnniversaryEntryMalformed. A
  // blank name or one that is not valid UTF-8 gives AnniversaryNameInvalid.
  const Case cases[] = {
      {"媽媽生日:8:15", Refusal::None, "媽媽生日", 8, 15, false},
      {"祖母忌日:5:1:leap", Refusal::None, "祖母忌日", 5, 1, true},
      {" 廟會: 日期 : 3 : 23 : LEAP ", Refusal::None, "廟會: 日期", 3, 23, true},
      {"a:12:30", Refusal::None, "a", 12, 30, false},
      {"x:13:1", Refusal::LunarDateMissing},
      {"x:1:31", Refusal::LunarDateMissing},
      {"x:0:1", Refusal::LunarDateMissing},
      {"x:8", Refusal::AnniversaryEntryMalformed},
      {"8:15", Refusal::AnniversaryEntryMalformed},
      {"x:八:15", Refusal::AnniversaryEntryMalformed},
      {"x:-8:15", Refusal::AnniversaryEntryMalformed},
      {"x:8:15:leap:1", Refusal::AnniversaryEntryMalformed},
      {"x:8:15:閏", Refusal::AnniversaryEntryMalformed},
      {"", Refusal::AnniversaryEntryMalformed},
      {":8:15", Refusal::AnniversaryNameInvalid},
      {"  :8:15", Refusal::AnniversaryNameInvalid},
      {"\xe5\xaa:8:15", Refusal::AnniversaryNameInvalid},
      {"\xc0\xaf:8:15", Refusal::AnniversaryNameInvalid},
      {"\xed\xa0\x80:8:15", Refusal::AnniversaryNameInvalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const auto parsed = tavoli::ParseNamedAnniversary(c.entry, OrdinaryMonth);
    EXPECT_EQ(parsed.refusal(), c.refusal) << parsed.text();
    if (!parsed) {
      EXPECT_FALSE(parsed.text().empty());
      continue;
    }
    EXPECT_EQ(parsed->name, c.name);
    // An entry has no field for the rule, so the one passed to the parser must end up in the
    // anniversary.
    EXPECT_EQ(parsed->anniversary, Date(c.month, c.day, c.leap, OrdinaryMonth));
  }
}

}  // namespace
