// Every published reference figure of the core, each to half a unit of its last quoted digit.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/angles.h"
#include "core/delta_t.h"
#include "core/earth_apsides.h"
#include "core/julian_day.h"
#include "core/moon_phase.h"
#include "core/sun.h"

namespace tavoli {
namespace {

// JD of the decimal year y as DeltaT reads it: y = 2000 + 100 (J - 2451545) / 36525.
JD JDOfDecimalYear(Real y) { return 2451545 + (y - 2000) * 365.25L; }

// DeltaT gives days, so the factor turns them into seconds. A step of 1e-9 year is about 0.03 s of
// time, enough to land on the other side of a limit year without changing the figure itself.
Real DeltaTSeconds(Real y) { return DeltaT(JDOfDecimalYear(y)) * 86400; }

// The TD - UT figure shown for a year: DeltaT of 1 July 0 h, in hours, split.
HoursMinutesSeconds DeltaTFigure(int year) { return SplitHours(DeltaT(DateToJD(year, 7, 1)) * 24); }

// One quoted figure with the call that should give it. Integers such as weekdays and hours are
// converted to Real, so one table serves every function.
struct NumericCase {
  const char* what;
  // Held as a function so that it runs inside the loop, where a failure is reported with the name
  // of its case.
  std::function<Real()> value;
  Real expected;
  // Largest difference allowed, itself included. It is half a unit of the last quoted digit, so
  // 199.90609 gets 0.000005; 0 asks for exact equality.
  Real tolerance;
};

TEST(ReferenceValues, NumericFigures) {
  // DeltaT jumps at its limit years, and the cases fix which side owns each one. 1620 gives 124.0
  // s but 119.0 just below it, so it belongs to the later piece, as 948 does; 2000 gives 63.9 s
  // but 102.3 just above, so it belongs to the earlier. The figure shown for 2000 is taken at 1
  // July, past that limit, and is 1 min 42.9 s. In 1890 the sign of -5.975 s is carried by the
  // seconds, as hours and minutes are 0.
  const std::vector<NumericCase> cases = {
      // Calendar dates and Julian Days.
      {"DateToJD 1582-10-04", [] { return DateToJD(1582, 10, 4); }, 2299159.5L, 0},
      {"DateToJD 1582-10-15", [] { return DateToJD(1582, 10, 15); }, 2299160.5L, 0},
      {"DateToJD 2000-01-01", [] { return DateToJD(2000, 1, 1); }, 2451544.5L, 0},
      {"DateToJD -4712-01-01", [] { return DateToJD(-4712, 1, 1); }, -0.5L, 0},
      {"DateToJD 0-01-01", [] { return DateToJD(0, 1, 1); }, 1721057.5L, 0},
      {"DateToJD -1-01-01", [] { return DateToJD(-1, 1, 1); }, 1720692.5L, 0},
      {"DateToJD -103-01-01", [] { return DateToJD(-103, 1, 1); }, 1683437.5L, 0},
      {"DateToJD 4000-12-31", [] { return DateToJD(4000, 12, 31); }, 3182394.5L, 0},
      {"DateToJD 11000-12-31", [] { return DateToJD(11000, 12, 31); }, 5739091.5L, 0},
      {"DateToJD 1582-10-10", [] { return DateToJD(1582, 10, 10); }, 2299165.5L, 0},
      {"February of year 0", [] { return DateToJD(0, 3, 1) - DateToJD(0, 2, 1); }, 29, 0},
      {"February 1600", [] { return DateToJD(1600, 3, 1) - DateToJD(1600, 2, 1); }, 29, 0},
      {"February 1700", [] { return DateToJD(1700, 3, 1) - DateToJD(1700, 2, 1); }, 28, 0},
      {"month 0", [] { return DateToJD(2000, 0, 1) - DateToJD(1999, 12, 1); }, 0, 0},
      {"month 13", [] { return DateToJD(2000, 13, 1) - DateToJD(2001, 1, 1); }, 0, 0},
      {"month 14", [] { return DateToJD(2000, 14, 1) - DateToJD(2001, 2, 1); }, 0, 0},
      {"WeekdayOf 2000-01-01", [] { return WeekdayOf(2451544.5L); }, 6, 0},
      {"WeekdayOf 1582-10-15", [] { return WeekdayOf(2299160.5L); }, 5, 0},
      {"WeekdayOf 1582-10-04", [] { return WeekdayOf(2299159.5L); }, 4, 0},
      {"Power(-2, 3)", [] { return Power(-2, 3); }, -8, 1e-15L},
      {"Power(0, 0)", [] { return Power(0, 0); }, 1, 0},
      {"Power(0, 3)", [] { return Power(0, 3); }, 0, 0},
      {"Round(0.5)", [] { return Round(0.5L); }, 0, 0},
      {"Round(1.5)", [] { return Round(1.5L); }, 2, 0},
      {"Round(2.5)", [] { return Round(2.5L); }, 2, 0},
      {"Round(-2.5)", [] { return Round(-2.5L); }, -2, 0},
      {"Trunc(-1.75)", [] { return Trunc(-1.75L); }, -1, 0},
      {"Frac(-1.75)", [] { return Frac(-1.75L); }, -0.75L, 0},
      // TD - UT in seconds at decimal years.
      {"DeltaT 1620", [] { return DeltaTSeconds(1620); }, 124.0L, 0.05L},
      {"DeltaT just below 1620", [] { return DeltaTSeconds(1620 - 1e-9L); }, 119.0L, 0.05L},
      {"DeltaT 1700", [] { return DeltaTSeconds(1700); }, 9.0L, 0.05L},
      {"DeltaT 1800", [] { return DeltaTSeconds(1800); }, 13.7L, 0.05L},
      {"DeltaT 1900", [] { return DeltaTSeconds(1900); }, -2.7L, 0.05L},
      {"DeltaT 1950", [] { return DeltaTSeconds(1950); }, 29.1L, 0.05L},
      {"DeltaT 1990", [] { return DeltaTSeconds(1990); }, 56.9L, 0.05L},
      {"DeltaT 1992", [] { return DeltaTSeconds(1992); }, 58.3L, 0.05L},
      {"DeltaT 1995", [] { return DeltaTSeconds(1995); }, 60.4L, 0.05L},
      {"DeltaT 2000", [] { return DeltaTSeconds(2000); }, 63.9L, 0.05L},
      {"DeltaT just above 2000", [] { return DeltaTSeconds(2000 + 1e-9L); }, 102.3L, 0.05L},
      {"DeltaT 2100", [] { return DeltaTSeconds(2100); }, 258.3L, 0.05L},
      {"DeltaT 4000", [] { return DeltaTSeconds(4000); }, 15572.3L, 0.05L},
      {"DeltaT 11000", [] { return DeltaTSeconds(11000); }, 274467.3L, 0.05L},
      {"DeltaT 1000", [] { return DeltaTSeconds(1000); }, 1625.6L, 0.05L},
      {"DeltaT 948", [] { return DeltaTSeconds(948); }, 1830.6L, 0.05L},
      {"DeltaT just below 948", [] { return DeltaTSeconds(948 - 1e-9L); }, 1830.0L, 0.05L},
      {"DeltaT 0", [] { return DeltaTSeconds(0); }, 9848.4L, 0.05L},
      {"DeltaT -103", [] { return DeltaTSeconds(-103); }, 11223, 0.5L},
      {"TD-UT figure 1890, seconds", [] { return DeltaTFigure(1890).second; }, -5.975L, 0.0005L},
      {"TD-UT figure 1890, hours", [] { return DeltaTFigure(1890).hour; }, 0, 0},
      {"TD-UT figure 1890, minutes", [] { return DeltaTFigure(1890).minute; }, 0, 0},
      {"TD-UT figure 1998, hours", [] { return DeltaTFigure(1998).hour; }, 0, 0},
      {"TD-UT figure 1998, minutes", [] { return DeltaTFigure(1998).minute; }, 1, 0},
      {"TD-UT figure 1998, seconds", [] { return DeltaTFigure(1998).second; }, 2.8L, 0.05L},
      {"TD-UT figure 2000, hours", [] { return DeltaTFigure(2000).hour; }, 0, 0},
      {"TD-UT figure 2000, minutes", [] { return DeltaTFigure(2000).minute; }, 1, 0},
      {"TD-UT figure 2000, seconds", [] { return DeltaTFigure(2000).second; }, 42.9L, 0.05L},
      {"TD-UT figure -103, hours", [] { return DeltaTFigure(-103).hour; }, 3, 0},
      {"TD-UT figure -103, minutes", [] { return DeltaTFigure(-103).minute; }, 6, 0},
      {"TD-UT figure -103, seconds", [] { return DeltaTFigure(-103).second; }, 55.6L, 0.05L},
      {"day of HKT 2451545.4999", [] { return DayStartJD(2451545.4999L); }, 2451544.5L, 0},
      {"day of HKT 2451545.5001", [] { return DayStartJD(2451545.5001L); }, 2451545.5L, 0},
      {"HKTFromTD", [] { return HKTFromTD(2451545, 64.0L / 86400); }, 2451545 + 1.0L / 3 - 64.0L / 86400, 0},
      // The Sun and the solar terms.
      {"SunLongitude 1992-10-13", [] { return SunLongitude(2448908.5L); }, 199.90609L, 0.000005L},
      {"EarthRadiusVector 1992-10-13", [] { return EarthRadiusVector(2448908.5L); }, 0.99760775L, 0.000000005L},
      {"NutationInLongitude 1987-04-10", [] { return NutationInLongitude(2446895.5L); }, -3.788L, 0.0005L},
      {"SolarTermJD(6, 2000)", [] { return SolarTermJD(6, 2000); }, 2451623.8169L, 0.00005L},
      {"SolarTermJD(24, 2000)", [] { return SolarTermJD(24, 2000); }, 2451900.0684L, 0.00005L},
      {"SolarTermJD(1, 2000)", [] { return SolarTermJD(1, 2000); }, 2451549.5429L, 0.00005L},
      {"SolarTermJD(6, -103)", [] { return SolarTermJD(6, -103); }, 1683519.3540L, 0.00005L},
      {"SolarTermJD(24, 4000)", [] { return SolarTermJD(24, 4000); }, 3182385.2308L, 0.00005L},
      // The Moon's phases.
      {"MoonPhaseJD(0, 0)", [] { return MoonPhaseJD(0, 0); }, 2451550.26025L, 0.000005L},
      {"MoonPhaseJD(0, 1)", [] { return MoonPhaseJD(0, 1); }, 2451558.06608L, 0.000005L},
      {"MoonPhaseJD(0, 2)", [] { return MoonPhaseJD(0, 2); }, 2451564.69546L, 0.000005L},
      {"MoonPhaseJD(0, 3)", [] { return MoonPhaseJD(0, 3); }, 2451571.83183L, 0.000005L},
      {"MoonPhaseJD(-283, 0)", [] { return MoonPhaseJD(-283, 0); }, 2443192.65117L, 0.000005L},
      {"MoonPhaseJD(24736, 1)", [] { return MoonPhaseJD(24736, 1); }, 3182026.71669L, 0.000005L},
      {"MoonPhaseJD(24736, 3)", [] { return MoonPhaseJD(24736, 3); }, 3182040.25545L, 0.000005L},
      {"MoonPhaseJD(-25974, 0)", [] { return MoonPhaseJD(-25974, 0); }, 1684522.97165L, 0.000005L},
      {"lunation estimate 2000", [] { return Round((2000 - 2000) * 12.3685L); }, 0, 0},
      {"lunation estimate -103", [] { return Round((-103 - 2000) * 12.3685L); }, -26011, 0},
      {"lunation estimate 4000", [] { return Round((4000 - 2000) * 12.3685L); }, 24737, 0},
      // Perihelion and aphelion.
      {"EarthPerihelionJD(0)", [] { return EarthPerihelionJD(0); }, 2451546.9013L, 0.00005L},
      {"EarthAphelionJD(0.5)", [] { return EarthAphelionJD(0.5L); }, 2451729.3290L, 0.00005L},
      {"EarthPerihelionJD(23)", [] { return EarthPerihelionJD(23); }, 2459949.3374L, 0.00005L},
      {"EarthAphelionJD(23.5)", [] { return EarthAphelionJD(23.5L); }, 2460131.8767L, 0.00005L},
      {"EarthPerihelionJD(2000)", [] { return EarthPerihelionJD(2000); }, 3182065.7610L, 0.00005L},
      {"EarthPerihelionJD(-2103)", [] { return EarthPerihelionJD(-2103); }, 1683407.8082L, 0.00005L},
      {"EarthAphelionJD(-2102.5)", [] { return EarthAphelionJD(-2102.5L); }, 1683588.2392L, 0.00005L},
      {"passage estimate 2000", [] { return Round((2000 - 2000.01L) * 0.99997L); }, 0, 0},
      {"passage estimate 2023", [] { return Round((2023 - 2000.01L) * 0.99997L); }, 23, 0},
      {"passage estimate 4000", [] { return Round((4000 - 2000.01L) * 0.99997L); }, 2000, 0},
      {"passage estimate -103", [] { return Round((-103 - 2000.01L) * 0.99997L); }, -2103, 0},
      {"passage estimate 1583", [] { return Round((1583 - 2000.01L) * 0.99997L); }, -417, 0},
  };
  // The lunation and passage estimates work out their formula in the table, so those cases test
  // only the constants and Round: -2103 times 12.3685 is -26010.96, which gives -26011.
  for (const NumericCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Real got = c.value();
    // The comparison is made in Real, and only the message is cut to double. A NaN result fails as
    // well, because no comparison with NaN is true.
    EXPECT_LE(std::fabs(got - c.expected), c.tolerance)
        << static_cast<double>(got) << " vs " << static_cast<double>(c.expected);
  }
}

// Phases run from 0, the new moon, to 3, the last quarter. Just outside that range the result is
// NaN, which cannot be taken for a date.
TEST(MoonPhases, RefusesAnUnknownPhase) {
  EXPECT_TRUE(std::isnan(MoonPhaseJD(0, -1)));
  EXPECT_TRUE(std::isnan(MoonPhaseJD(0, 4)));
}

// Instants with their quoted date and time; minutes are cut, seconds are checked when quoted.
struct InstantCase {
  const char* what;
  // The instant is read as it comes, with no change of time scale or zone, so the quoted times of
  // terms, phases and apsides are in dynamical time.
  std::function<JD()> instant;
  CalendarDate date;
  // With -1 the minute below is not looked at either, and its 0 is only a filler; the date is
  // still checked.
  int hour;    // -1: not quoted
  int minute;
  // Read apart from the hour, so a case may quote hour and minute without seconds.
  Real second;  // < 0: not quoted
};

// The quoted times follow from the Julian Days of the numeric table. MoonPhaseJD(-283, 0) is
// 2443192.65117, which is 0.15117 day after midnight, or 13061 s, and so 3:37:41.
TEST(ReferenceValues, DatesAndTimesOfInstants) {
  // 2299165.5 comes back as 20 October 1582, though DateToJD gives that same number for the 10th,
  // so dates in the gap do not return as themselves. 28 February and 1 March 1900 are consecutive,
  // as 1900 is no leap year. The time a thousandth of a second before 12:30 must read 12:29, since
  // minutes are cut and not rounded. Passage -417, the estimate for 1583, falls on 28 December
  // 1582, so a passage number does not fix the calendar year.
  const std::vector<InstantCase> cases = {
      {"JDToDate 2299159.5", [] { return 2299159.5L; }, {1582, 10, 4}, 0, 0, 0},
      {"JDToDate 2299160.5", [] { return 2299160.5L; }, {1582, 10, 15}, 0, 0, 0},
      {"JDToDate 2299165.5", [] { return 2299165.5L; }, {1582, 10, 20}, 0, 0, 0},
      {"JDToDate 2415078.5", [] { return 2415078.5L; }, {1900, 2, 28}, 0, 0, 0},
      {"JDToDate 2415079.5", [] { return 2415079.5L; }, {1900, 3, 1}, 0, 0, 0},
      {"noon 2000-01-01", [] { return 2451545.0L; }, {2000, 1, 1}, 12, 0, 0},
      {"midnight 2000-01-02", [] { return 2451545.5L; }, {2000, 1, 2}, 0, 0, 0},
      {"a hair below 12:30", [] { return 2451545.0L + (1800 - 0.001L) / 86400; }, {2000, 1, 1}, 12, 29, -1},
      {"SolarTermJD(6, 2000)", [] { return SolarTermJD(6, 2000); }, {2000, 3, 20}, 7, 36, -1},
      {"SolarTermJD(24, 2000)", [] { return SolarTermJD(24, 2000); }, {2000, 12, 21}, 13, 38, -1},
      {"SolarTermJD(1, 2000)", [] { return SolarTermJD(1, 2000); }, {2000, 1, 6}, 1, 1, -1},
      {"SolarTermJD(6, -103)", [] { return SolarTermJD(6, -103); }, {-103, 3, 23}, 20, 29, -1},
      {"SolarTermJD(24, 4000)", [] { return SolarTermJD(24, 4000); }, {4000, 12, 21}, 17, 32, -1},
      {"MoonPhaseJD(0, 0)", [] { return MoonPhaseJD(0, 0); }, {2000, 1, 6}, 18, 14, 45},
      {"MoonPhaseJD(-283, 0)", [] { return MoonPhaseJD(-283, 0); }, {1977, 2, 18}, 3, 37, 41},
      {"MoonPhaseJD(24736, 1)", [] { return MoonPhaseJD(24736, 1); }, {3999, 12, 29}, 5, 12, -1},
      {"MoonPhaseJD(24736, 3)", [] { return MoonPhaseJD(24736, 3); }, {4000, 1, 11}, 18, 7, -1},
      {"MoonPhaseJD(-25974, 0)", [] { return MoonPhaseJD(-25974, 0); }, {-101, 12, 22}, 11, 19, -1},
      {"EarthPerihelionJD(0)", [] { return EarthPerihelionJD(0); }, {2000, 1, 3}, 9, 37, -1},
      {"EarthAphelionJD(0.5)", [] { return EarthAphelionJD(0.5L); }, {2000, 7, 3}, 19, 53, -1},
      {"EarthPerihelionJD(23)", [] { return EarthPerihelionJD(23); }, {2023, 1, 4}, 20, 5, -1},
      {"EarthAphelionJD(23.5)", [] { return EarthAphelionJD(23.5L); }, {2023, 7, 6}, 9, 2, -1},
      {"EarthPerihelionJD(2000)", [] { return EarthPerihelionJD(2000); }, {4000, 2, 6}, 6, 15, -1},
      {"EarthPerihelionJD(-2103)", [] { return EarthPerihelionJD(-2103); }, {-104, 12, 2}, -1, 0, -1},
      {"EarthAphelionJD(-2102.5)", [] { return EarthAphelionJD(-2102.5L); }, {-103, 5, 31}, -1, 0, -1},
      {"EarthPerihelionJD(-417)", [] { return EarthPerihelionJD(-417); }, {1582, 12, 28}, -1, 0, -1},
  };
  for (const InstantCase& c : cases) {
    SCOPED_TRACE(c.what);
    // One call gives date and time together, so both come from the same splitting of the instant
    // and cannot disagree about the day.
    const CalendarDateTime got = JDToDateTime(c.instant());
    EXPECT_EQ(got.date, c.date) << got.date.year << "-" << got.date.month << "-" << got.date.day;
    if (c.hour >= 0) {
      EXPECT_EQ(got.hour, c.hour);
      EXPECT_EQ(got.minute, c.minute);
    }
    if (c.second >= 0) {
      // Half a second is allowed, about what the fifth decimal of a quoted Julian Day can hide:
      // 0.000005 day is 0.43 s.
      EXPECT_NEAR(static_cast<double>(got.second), static_cast<double>(c.second), 0.5);
    }
  }
}

}  // namespace
}  // namespace tavoli
