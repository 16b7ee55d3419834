// Hong Kong time through the public API: the day of an instant, an instant's minute in UTC, and
// the year's moon phases as one list.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "tavoli/tavoli.h"

namespace {

using namespace std::chrono;
using tavoli::CivilDate;

// Hong Kong midnight is 16:00 UT, so the first two cases sit one second either side of the turn.
// The 1969 cases have negative epoch counts: 15:00 UT is -32400 s, plus 28800 s gives -3600 s,
// which must round down to 31 December; cutting toward zero would give 1 January.
TEST(LibraryHongKongTime, TheDayTurnsAtHongKongMidnight) {
  const struct {
    sys_seconds ut;
    sys_days day;
  } cases[] = {
      {sys_days{1998y / June / 23} + 15h + 59min + 59s, sys_days{1998y / June / 23}},
      {sys_days{1998y / June / 23} + 16h, sys_days{1998y / June / 24}},
      {sys_days{1969y / December / 31} + 16h, sys_days{1970y / January / 1}},
      {sys_days{1969y / December / 31} + 15h, sys_days{1969y / December / 31}},
  };
  for (const auto& c : cases) EXPECT_EQ(tavoli::HongKongDay(c.ut), c.day) << c.ut.time_since_epoch().count();
}

// The UTC minute is the Hong Kong minute shown, eight hours earlier, also across midnight.
TEST(LibraryHongKongTime, AnInstantsUtcMinuteIsItsHongKongMinuteEightHoursEarlier) {
  const tavoli::Year year = *tavoli::Year::Compile(1998);
  std::vector<tavoli::Instant> instants;
  for (const auto& term : year.terms()) instants.push_back(term.instant);
  for (const auto& phase : year.phasesOfYear()) instants.push_back(phase.instant);
  int dayBefore = 0;
  for (const tavoli::Instant& instant : instants) {
    const tavoli::HongKongTime& shown = instant.hongKong;
    // Starts from the minute shown, not from the instant itself, so seconds are already cut. Shown
    // 07:30 on the 5th gives 23:30 on the 4th.
    const sys_time<minutes> utc = *tavoli::DayOf(shown.date) + hours{shown.hour} + minutes{shown.minute} - 8h;
    const sys_days day = floor<days>(utc);
    const hh_mm_ss clock{utc - day};
    const tavoli::UtcTime expected{*tavoli::CivilDateOf(day), static_cast<int>(clock.hours().count()),
                                   static_cast<int>(clock.minutes().count())};
    EXPECT_EQ(tavoli::UtcTimeOf(instant), expected);
    dayBefore += expected.date != shown.date;
  }
  // Guards the loop: without an instant shown before 08:00, the step back over midnight would go
  // untested.
  EXPECT_GT(dayBefore, 0);
}

TEST(LibraryHongKongTime, TheYearsPhasesInTimeOrderWithTheirNames) {
  const tavoli::Year year = *tavoli::Year::Compile(2027);
  const char* const names[] = {"朔", "上弦", "望", "下弦"};
  std::set<sys_time<milliseconds>> inYear;
  for (const auto& lunation : year.phases()) {
    for (const auto* instant : {&lunation.newMoon, &lunation.firstQuarter, &lunation.fullMoon, &lunation.lastQuarter}) {
      // The lunations can reach beyond the year, so phases count by their Hong Kong year.
      if (instant->hongKong.date.year == 2027) inYear.insert(instant->ut);
    }
  }
  const auto& phases = year.phasesOfYear();
  ASSERT_EQ(phases.size(), inYear.size());
  for (std::size_t i = 0; i < phases.size(); ++i) {
    EXPECT_EQ(phases[i].name, names[phases[i].kind]);
    // Equal sizes, membership and strictly rising times together prove both collections hold the
    // same instants.
    EXPECT_TRUE(inYear.count(phases[i].instant.ut));
    if (i > 0) {
      EXPECT_LT(phases[i - 1].instant.ut, phases[i].instant.ut);
      // The year may open with any phase, so only the step is fixed: kind 3 is followed by 0.
      EXPECT_EQ(phases[i].kind, (phases[i - 1].kind + 1) % 4);
    }
  }
}

}  // namespace
