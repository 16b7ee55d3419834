#include <gtest/gtest.h>

#include <string>

#include "core/julian_day.h"

namespace tavoli {
namespace {

bool IsLeap(int year) {
  if (year < 1582) return year % 4 == 0;  // also 0, -4, -8, ...
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

CalendarDate NextDate(CalendarDate d) {
  if (d.year == 1582 && d.month == 10 && d.day == 4) return {1582, 10, 15};
  if (++d.day > DaysIn(d.year, d.month)) {
    d.day = 1;
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  }
  return d;
}

// Every day of the programs' range, one after the other, to a JD and back.
TEST(JulianDay, EveryDayFromMinus103To11000RoundTrips) {
  CalendarDate date{-103, 1, 1};
  JD jd = DateToJD(date.year, date.month, date.day);
  const CalendarDate last{11000, 12, 31};
  long long days = 0;
  for (;;) {
    ASSERT_EQ(DateToJD(date.year, date.month, date.day), jd)
        << date.year << "-" << date.month << "-" << date.day;
    ASSERT_EQ(JDToDate(jd), date) << static_cast<double>(jd);
    // Any moment of the day belongs to it.
    ASSERT_EQ(JDToDate(jd + 0.999L), date) << static_cast<double>(jd);
    ASSERT_EQ(WeekdayOf(jd), (WeekdayOf(DateToJD(-103, 1, 1)) + days) % 7);
    if (date == last) break;
    date = NextDate(date);
    jd += 1;
    ++days;
  }
  EXPECT_EQ(jd, 5739091.5L);
}

TEST(JulianDay, DatesInTheGapAreTakenAsJulian) {
  for (int day = 5; day <= 14; ++day) {
    const CalendarDate d = JDToDate(DateToJD(1582, 10, day));
    EXPECT_EQ(d, (CalendarDate{1582, 10, day + 10}));
  }
}

TEST(JulianDay, DateTimeOfInstants) {
  struct Case {
    JD jd;
    CalendarDate date;
    int hour;
    int minute;
    double second;
  };
  const Case cases[] = {
      {2451545.0L, {2000, 1, 1}, 12, 0, 0},
      {2451545.5L, {2000, 1, 2}, 0, 0, 0},
      {2451544.5L + 0.25L, {2000, 1, 1}, 6, 0, 0},
      {2451544.5L + (37800 - 0.1L) / 86400, {2000, 1, 1}, 10, 29, 59.9},  // 10:29:59.9
      {2299160.5L, {1582, 10, 15}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const CalendarDateTime t = JDToDateTime(c.jd);
    EXPECT_EQ(t.date, c.date) << static_cast<double>(c.jd);
    EXPECT_EQ(t.hour, c.hour) << static_cast<double>(c.jd);
    EXPECT_EQ(t.minute, c.minute) << static_cast<double>(c.jd);
    EXPECT_NEAR(static_cast<double>(t.second), c.second, 1e-4) << static_cast<double>(c.jd);
  }
}

// Instants that are a whole number of seconds after midnight, held as the nearest JD (below the
// whole second about half the time on x87), are cut to that second, on the day DayStartJD gives.
TEST(JulianDay, WholeSecondsOfADayAreCutAsThemselves) {
  const CalendarDate dates[] = {{-103, 1, 1}, {1582, 10, 15}, {1998, 5, 26}, {2000, 1, 1}, {4000, 12, 31}, {11000, 12, 31}};
  struct Time {
    int hour, minute, second;
  };
  const Time times[] = {{0, 0, 1},   {0, 1, 0},   {7, 59, 59}, {8, 0, 0},   {12, 34, 56},
                        {13, 0, 0},  {17, 43, 7}, {20, 0, 50}, {23, 59, 0}, {23, 59, 59}};
  for (const CalendarDate& date : dates) {
    const JD start = DateToJD(date.year, date.month, date.day);
    for (const Time& time : times) {
      const JD jd = start + (time.hour * 3600 + time.minute * 60 + time.second) / 86400.0L;
      const CalendarDateTime t = JDToDateTime(jd);
      const std::string what = std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
                               std::to_string(date.day) + " " + std::to_string(time.hour) + ":" +
                               std::to_string(time.minute) + ":" + std::to_string(time.second);
      EXPECT_EQ(t.date, date) << what;
      EXPECT_EQ(DayStartJD(jd), start) << what;
      EXPECT_EQ(t.hour, time.hour) << what;
      EXPECT_EQ(t.minute, time.minute) << what;
      EXPECT_EQ(static_cast<int>(Trunc(t.second)), time.second) << what;
    }
  }
  // Less than half a microsecond before midnight: still the day DayStartJD gives, never 24:00.
  const JD late = DateToJD(1998, 5, 26) + 1 - 0.2L / 86400 / 1'000'000;
  const CalendarDateTime t = JDToDateTime(late);
  EXPECT_EQ(DayStartJD(late), DateToJD(1998, 5, 26));
  EXPECT_EQ(t.date, (CalendarDate{1998, 5, 26}));
  EXPECT_EQ(t.hour * 3600 + t.minute * 60 + static_cast<int>(Trunc(t.second)), 86399);
}

// TD - UT in whole tenths of a second (DeltaTTable * 0.1) split as itself.
TEST(JulianDay, SplitHoursOfWholeSecondsFromTenths) {
  for (int tenths : {90, 100, 110, 150, 160, 170, 250, 630, 6000}) {
    const HoursMinutesSeconds split = SplitHours(tenths * 0.1L / 86400 * 24);
    const int seconds = tenths / 10;
    EXPECT_EQ(split.hour, seconds / 3600) << tenths;
    EXPECT_EQ(split.minute, seconds / 60 % 60) << tenths;
    EXPECT_EQ(split.second, seconds % 60) << tenths;
  }
}

TEST(JulianDay, SplitHoursCutsMinutesAndKeepsTheSign) {
  const HoursMinutesSeconds a = SplitHours(10 + 29 / 60.0L + 59.9L / 3600);
  EXPECT_EQ(a.hour, 10);
  EXPECT_EQ(a.minute, 29);
  EXPECT_NEAR(static_cast<double>(a.second), 59.9, 1e-9);
  const HoursMinutesSeconds b = SplitHours(-5.975L / 3600);
  EXPECT_EQ(b.hour, 0);
  EXPECT_EQ(b.minute, 0);
  EXPECT_NEAR(static_cast<double>(b.second), -5.975, 1e-9);
}

TEST(JulianDay, DayStartRoundsHalvesToEven) {
  // An instant exactly at 0 h belongs to the day starting there only when that day's noon JD is even.
  EXPECT_EQ(DayStartJD(2451545.5L), 2451545.5L);  // noon JD 2451546
  EXPECT_EQ(DayStartJD(2451544.5L), 2451543.5L);  // noon JD 2451545
  EXPECT_EQ(DayStartJD(2451545.2L), 2451544.5L);
}

}  // namespace
}  // namespace tavoli
