#pragma once
// The calendar facts the command shows, in one layer: each subcommand reads these records and
// formats them, and only this layer talks to the library (libtavoli).
#include <ctime>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tavoli/dates.h"
#include "tavoli/icalendar.h"

namespace tavoli::command {

// The civil date: Julian up to 1582-10-04, Gregorian from 1582-10-15.
using CalendarDate = ::tavoli::CivilDate;
using CalendarFeeds = ::tavoli::ICalendarFeeds;
// A stem 0..9 (甲..癸) and branch 0..11 (子..亥) with their name.
using CycleName = ::tavoli::Sexagenary;
// An instant in Hong Kong time to the minute the almanac shows (cut, never rounded).
using MinuteInstant = ::tavoli::HongKongTime;

bool YearInRange(int year);
// "輸入年份必須為公元-103年至11000年."
std::string YearRangeRefusal();

struct LunarDateFacts {
  int lunarYear = 0;  // the Gregorian year in which the lunar year begins
  CycleName yearName;
  int month = 0;  // 1..12
  bool leap = false;
  std::string monthName;  // "閏五月"
  int day = 0;
  std::string dayName;  // "初一"
};

struct TermFacts {
  int number = 0;  // 1 小寒 .. 24 冬至
  std::string name;
  MinuteInstant hkt;
  MinuteInstant utc;  // the same minute in UTC
};

struct PhaseFacts {
  int kind = 0;  // 0 朔, 1 上弦, 2 望, 3 下弦
  std::string name;
  MinuteInstant hkt;
  MinuteInstant utc;
};

struct HolidayFacts {
  std::string name;
  bool publicHoliday = false;  // else a festival
  CalendarDate date;
};

struct DayFacts {
  CalendarDate date;
  int weekday = 0;  // 0 = Sunday
  std::string weekdayName;
  CycleName dayName;
  std::optional<LunarDateFacts> lunar;
  std::optional<TermFacts> term;
  std::vector<HolidayFacts> holidays;
};

struct MonthFacts {
  int month = 0;
  bool leap = false;
  std::string name;  // "閏五月"
  CalendarDate start;
  int days = 0;
};

struct YearFacts {
  int year = 0;
  CycleName lunarYearName;  // of the lunar year that begins in `year`
  int lunarYearDays = 0;
  int leapMonth = 0;  // 0 when the lunar year has none
  std::vector<MonthFacts> months;
  std::vector<TermFacts> terms;
  std::vector<PhaseFacts> phases;    // those in the Gregorian year, in time order
  std::vector<HolidayFacts> holidays;  // public holidays, then festivals; empty before 1843
  std::vector<std::string> notes;      // the lines of the year's notes
};

// Today's date in Hong Kong.
CalendarDate TodayInHongKong();
// Whether the civil date exists (Julian up to 1582-10-04, Gregorian from 1582-10-15).
bool DateExists(const CalendarDate& date);
// Every fact of an existing date whose year is in range.
DayFacts DayFactsOf(const CalendarDate& date);
// Day `day` of month `month` (leap or not) of the lunar year that begins in `year`; none when the
// lunar year has no such day.
std::optional<CalendarDate> DateOfLunarDay(int year, int month, bool leap, int day);
// The refusal for a lunar date that does not exist: "此農曆日期並不存在!".
std::string LunarDateMissing();
// The refusal for a Gregorian date that does not exist: "此公曆日期並不存在!".
std::string GregorianDateMissing();
YearFacts YearFactsOf(int year);
// The days of Gregorian month 1..12 of `year`, in order.
std::vector<DayFacts> MonthDays(int year, int month);

// The iCalendar file of the years first..last, both of which the file can hold.
bool CalendarFileHolds(int year);
std::string CalendarFileRangeRefusal();
// Writes the iCalendar file of the years first..last, both of which the file can hold, one year at
// a time: to `out` when file is "-", else to the file through the safe file writer (a regular file
// replaced whole at the end, a pipe or device written as it comes). "" when written, else the
// message naming the file and what failed; a failure of `out` is left for its owner to tell.
std::string WriteCalendarFile(int first, int last, const CalendarFeeds& feeds, std::time_t stamp,
                              const std::string& file, std::ostream& out);

}  // namespace tavoli::command
