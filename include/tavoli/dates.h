#pragma once
// Days, civil dates, instants and sexagenary names as the library hands them out. A day is a
// std::chrono::sys_days (proleptic Gregorian, unambiguous in every century); beside it stands the
// civil date the almanac shows: Julian up to 1582-10-04, Gregorian from 1582-10-15. Years are
// astronomical (0 is 1 BC, -103 is 104 BC). Civil days are those of Hong Kong (UT + 8 h).
// The functions keep no state: any thread may call them at any time.
#include <chrono>
#include <string>

#include "tavoli/export.h"
#include "tavoli/result.h"

namespace tavoli {

// The Gregorian years the library compiles, both included.
inline constexpr int FirstYear = -103;
inline constexpr int LastYear = 11000;

struct CivilDate {
  int year = 0;   // astronomical
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  bool operator==(const CivilDate&) const = default;
};

// Hong Kong time as the almanac shows it: the minutes are cut, never rounded.
struct HongKongTime {
  CivilDate date;
  int hour = 0;
  int minute = 0;
  bool operator==(const HongKongTime&) const = default;
};

// An instant's minute in UTC, as the iCalendar files give it: the same cut minute as the Hong Kong
// time shown, eight hours earlier.
struct UtcTime {
  CivilDate date;
  int hour = 0;
  int minute = 0;
  bool operator==(const UtcTime&) const = default;
};

struct Instant {
  std::chrono::sys_time<std::chrono::milliseconds> ut;  // Universal Time, cut to the millisecond
  long double tdJulianEphemerisDay = 0;                  // the same instant in dynamical time (JDE)
  HongKongTime hongKong;                                  // as the tables show it
};

// A stem 0..9 (甲..癸) and branch 0..11 (子..亥) with their name, e.g. {4, 2, "戊寅"}.
struct Sexagenary {
  int stem = 0;
  int branch = 0;
  std::string name;
  bool operator==(const Sexagenary&) const = default;
};

// The civil dates the library names: from the Julian 1 January -4712 (Julian Day 0) to the
// Gregorian 31 December 32767.
inline constexpr int FirstCivilYear = -4712;
inline constexpr int LastCivilYear = 32767;

// The Hong Kong day of a UT instant ("today" is HongKongDay(floor<seconds>(system_clock::now()))).
TAVOLI_API std::chrono::sys_days HongKongDay(std::chrono::sys_seconds ut);
// The minute of the instant in UTC (UtcTime above).
TAVOLI_API UtcTime UtcTimeOf(const Instant& instant);

// The civil date of a day: Julian before 1582-10-15. Refuses a day outside the civil years above
// with GregorianDateMissing.
TAVOLI_API Result<CivilDate> CivilDateOf(std::chrono::sys_days day);
// The day of a civil date (Julian up to 1582-10-04). Refuses a date that does not exist
// (month outside 1..12, day outside the month, 5..14 October 1582) or lies outside the civil
// years above with GregorianDateMissing.
TAVOLI_API Result<std::chrono::sys_days> DayOf(const CivilDate& date);
// The weekday's name, "星期日".."星期六"; refuses a day outside the civil years above with
// GregorianDateMissing.
TAVOLI_API Result<std::string> WeekdayNameOf(std::chrono::sys_days day);
// The sexagenary name of a day (12 February 1993 is 甲子); refuses a day outside the civil
// years above with GregorianDateMissing.
TAVOLI_API Result<Sexagenary> SexagenaryDayOf(std::chrono::sys_days day);

}  // namespace tavoli
