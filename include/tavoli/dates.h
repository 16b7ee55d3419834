#pragma once
// Days, civil dates, instants and sexagenary names as the library hands them out. A day is a
// std::chrono::sys_days (proleptic Gregorian, unambiguous in every century); beside it stands the
// civil date the almanac shows: Julian up to 1582-10-04, Gregorian from 1582-10-15. Years are
// astronomical (0 is 1 BC, -103 is 104 BC). Civil days are those of Hong Kong (UT + 8 h).
// The functions keep no state: any thread may call them at any time.
#include <chrono>
#include <compare>
#include <ostream>
#include <string>

#include "tavoli/export.h"
#include "tavoli/result.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

// The Gregorian years the library compiles, both included.
inline constexpr int FirstYear = -103;
inline constexpr int LastYear = 11000;
// The year, or YearOutOfRange for one the library does not compile: the check Year::Compile and
// every call that takes a year makes, for a caller that reads its years before it asks.
inline Result<int> CompilableYear(int year) {
  if (year < FirstYear || year > LastYear) return Refusal::YearOutOfRange;
  return year;
}

// Ordered as the days follow each other (Julian dates before Gregorian ones, as the days are).
struct CivilDate {
  int year = 0;   // astronomical
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  auto operator<=>(const CivilDate&) const = default;
};

// Hong Kong time as the almanac shows it: the minutes are cut, never rounded.
struct HongKongTime {
  CivilDate date;
  int hour = 0;
  int minute = 0;
  auto operator<=>(const HongKongTime&) const = default;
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
  // Instants compare by their time.
  friend bool operator==(const Instant& a, const Instant& b) { return a.ut == b.ut; }
  friend auto operator<=>(const Instant& a, const Instant& b) {
    return a.ut.time_since_epoch().count() <=> b.ut.time_since_epoch().count();
  }
};

// A day of a lunar month as every lunar call takes it: {5, true, 1} is 閏五月初一. Ordered as the
// days of one lunar year follow each other (a leap month after the month of its number).
struct LunarDate {
  int month = 0;      // 1..12
  bool leap = false;  // of the leap month of that number
  int day = 0;        // 1..30
  auto operator<=>(const LunarDate&) const = default;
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

// Hong Kong's civil time is UT + 8 h all year.
inline constexpr std::chrono::hours HongKongOffset{8};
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


// Texts of the values, as operator<< and std::format ("{}") write them:
//   CivilDate   "1998-06-24", "-0103-01-01", "11000-12-31" (the civil date: Julian before 1582-10-15)
//   LunarDate   "閏五月初一", "正月十五"; fields out of range as numbers, "13月0日"
//   Sexagenary  its name, "戊寅"
//   Instant     its UT to the millisecond in ISO 8601, "1998-06-24T03:12:45.123Z" (proleptic Gregorian)
//   HongKongTime  its civil date and minute in ISO 8601, "1998-06-21T17:49"
//   UtcTime       the same in UTC, "1998-06-21T09:49Z"
TAVOLI_API std::string ToString(const CivilDate& date);
TAVOLI_API std::string ToString(const LunarDate& date);
TAVOLI_API std::string ToString(const Sexagenary& name);
TAVOLI_API std::string ToString(const Instant& instant);
TAVOLI_API std::string ToString(const HongKongTime& time);
TAVOLI_API std::string ToString(const UtcTime& time);
inline std::ostream& operator<<(std::ostream& out, const CivilDate& date) { return out << ToString(date); }
inline std::ostream& operator<<(std::ostream& out, const LunarDate& date) { return out << ToString(date); }
inline std::ostream& operator<<(std::ostream& out, const Sexagenary& name) { return out << ToString(name); }
inline std::ostream& operator<<(std::ostream& out, const Instant& instant) { return out << ToString(instant); }
inline std::ostream& operator<<(std::ostream& out, const HongKongTime& time) { return out << ToString(time); }
inline std::ostream& operator<<(std::ostream& out, const UtcTime& time) { return out << ToString(time); }

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli

// std::format of the values, with the text above and the options of a string ("{:>12}"), where the
// standard library has <format> (libstdc++ from GCC 13, libc++ 17).
#if __has_include(<format>)
#include <format>
#endif
#if defined(__cpp_lib_format) || defined(TAVOLI_TEST_FORMATTER)
namespace tavoli::detail {
template <class T>
struct TextFormatter {
  // Held rather than inherited: its format() is const in newer libraries and not in older ones.
  mutable std::formatter<std::string_view, char> text;
  constexpr auto parse(std::format_parse_context& context) { return text.parse(context); }
  template <class Context>
  auto format(const T& value, Context& context) const {
    return text.format(std::string_view{::tavoli::ToString(value)}, context);
  }
};
}  // namespace tavoli::detail
template <>
struct std::formatter<tavoli::CivilDate, char> : tavoli::detail::TextFormatter<tavoli::CivilDate> {};
template <>
struct std::formatter<tavoli::LunarDate, char> : tavoli::detail::TextFormatter<tavoli::LunarDate> {};
template <>
struct std::formatter<tavoli::Sexagenary, char> : tavoli::detail::TextFormatter<tavoli::Sexagenary> {};
template <>
struct std::formatter<tavoli::Instant, char> : tavoli::detail::TextFormatter<tavoli::Instant> {};
template <>
struct std::formatter<tavoli::HongKongTime, char> : tavoli::detail::TextFormatter<tavoli::HongKongTime> {};
template <>
struct std::formatter<tavoli::UtcTime, char> : tavoli::detail::TextFormatter<tavoli::UtcTime> {};
#endif
