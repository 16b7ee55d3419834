#include <gtest/gtest.h>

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
