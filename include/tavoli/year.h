#pragma once
// A compiled Gregorian year: its lunar months, solar terms, moon phases, apsides, TD - UT,
// holidays, festivals and notes, the same values the programs show, and the conversions answered
// from it. Compiling costs far more than any conversion (a Calendar keeps compiled years); a Year
// is immutable and cheap to copy (copies share the compiled data), and any number of threads may
// read one at once.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tavoli/dates.h"
#include "tavoli/export.h"
#include "tavoli/lunar_day.h"
#include "tavoli/result.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

struct LunarMonth {
  std::chrono::sys_days firstDay;
  CivilDate firstDate;
  int number = 0;          // 1..12
  bool leap = false;
  int length = 0;          // 29 or 30 days
  std::string name;        // "閏五月"
  Sexagenary lunarYear;    // the lunar year the month belongs to
  int lunarYearBegins = 0; // the Gregorian year in which that lunar year begins
};

// The four phases of one lunation, which opens the lunar month of the same index.
struct LunationPhases {
  Instant newMoon;
  Instant firstQuarter;
  Instant fullMoon;
  Instant lastQuarter;
};

// One moon phase: kind 0 朔 (new moon), 1 上弦 (first quarter), 2 望 (full moon), 3 下弦.
struct MoonPhase {
  int kind = 0;
  std::string name;  // "朔"
  Instant instant;
};

// The lunar year that begins in the Gregorian year.
struct LunarYearFacts {
  Sexagenary name;
  int days = 0;        // about 354, 383 or more with a leap month
  int leapMonth = 0;   // 1..12, 0 when it has none
  bool leap = false;   // has a leap month (383 days or more)
};

struct YearNotes {
  int springCount = 0;                      // 立春 in the lunar year: 0 (盲年), 1, 2 (雙春)
  std::vector<std::chrono::sys_days> fridaysThe13th;
  std::vector<std::chrono::sys_days> blueMoons;  // second full moons of a calendar month (HKT)
  std::chrono::sys_days easter;
  std::chrono::sys_days winterSolstice;    // the Hong Kong day of 冬至
  std::vector<std::string> lines;           // the notes as the programs show them
};

class Year {
 public:
  // Compiles a Gregorian year FirstYear..LastYear; refuses others with YearOutOfRange.
  TAVOLI_API static Result<Year> Compile(int gregorianYear);

  // Copies share the compiled data; a Year moved from keeps its year as a copy would.
  Year(const Year&) = default;
  Year(Year&& other) noexcept : data_(other.data_) {}
  Year& operator=(const Year&) = default;
  Year& operator=(Year&& other) noexcept {
    data_ = other.data_;
    return *this;
  }
  ~Year() = default;

  TAVOLI_API int gregorianYear() const;
  TAVOLI_API bool gregorianLeap() const;  // 366 days
  // The year as the programs name it, "公元 2027" (EraYearNameOf of gregorianYear()).
  TAVOLI_API const std::string& eraYearName() const&;
  std::string eraYearName() const&& { return Self().eraYearName(); }
  // What the accessors below give of a Year that is a temporary is a copy, as a reference would
  // outlive it: `for (auto& m : Year::Compile(1998).value().months())` is safe.
  TAVOLI_API const LunarYearFacts& lunarYear() const&;
  LunarYearFacts lunarYear() const&& { return Self().lunarYear(); }

  // The months from the one in progress on 1 January to the third that opens in the next year
  // (16 or 17), each with its lunar year.
  TAVOLI_API const std::vector<LunarMonth>& months() const&;
  std::vector<LunarMonth> months() const&& { return Self().months(); }
  // The size of each of months(), index by index: "大" for 30 days, "小" for 29 (MonthSizeNameOf).
  TAVOLI_API const std::vector<std::string>& monthSizeNames() const&;
  std::vector<std::string> monthSizeNames() const&& { return Self().monthSizeNames(); }
  // The phases of the lunations of months(), index by index.
  TAVOLI_API const std::vector<LunationPhases>& phases() const&;
  std::vector<LunationPhases> phases() const&& { return Self().phases(); }
  // The phases whose Hong Kong day lies in this Gregorian year, in time order.
  TAVOLI_API const std::vector<MoonPhase>& phasesOfYear() const&;
  std::vector<MoonPhase> phasesOfYear() const&& { return Self().phasesOfYear(); }
  // The 24 terms of the year, 小寒 to 冬至.
  TAVOLI_API const std::vector<SolarTerm>& terms() const&;
  std::vector<SolarTerm> terms() const&& { return Self().terms(); }
  // Those the year's record holds in all: the previous 冬至, the 24, the next year's 小寒..穀雨.
  TAVOLI_API const std::vector<SolarTerm>& recordTerms() const&;
  std::vector<SolarTerm> recordTerms() const&& { return Self().recordTerms(); }
  TAVOLI_API const Instant& perihelion() const&;
  Instant perihelion() const&& { return Self().perihelion(); }
  TAVOLI_API const Instant& aphelion() const&;
  Instant aphelion() const&& { return Self().aphelion(); }
  // TD - UT at 1 July, and as the programs show it, "0 時 1 分 3 秒".
  TAVOLI_API std::chrono::duration<long double> tdMinusUt() const;
  TAVOLI_API const std::string& tdMinusUtText() const&;
  std::string tdMinusUtText() const&& { return Self().tdMinusUtText(); }
  // Hong Kong's public holidays (none before 1843) and the festivals, each in the list's order.
  TAVOLI_API const std::vector<Observance>& holidays() const&;
  std::vector<Observance> holidays() const&& { return Self().holidays(); }
  TAVOLI_API const std::vector<Observance>& festivals() const&;
  std::vector<Observance> festivals() const&& { return Self().festivals(); }
  TAVOLI_API const YearNotes& notes() const&;
  YearNotes notes() const&& { return Self().notes(); }

  // A day of this Gregorian year, with its term and its holidays and festivals; refuses a day of
  // another year with DayOutsideYear ("此公曆日期並不在這一年內!").
  TAVOLI_API Result<LunarDay> ToLunar(std::chrono::sys_days day) const;
  // Month 1..12 and day of this year; refuses a date that does not exist with GregorianDateMissing.
  TAVOLI_API Result<LunarDay> ToLunar(int month, int day) const;
  // Every day of months() that is lunar day `date` (leap or not), in order: at most two, of the
  // lunar years before, of and after this year. Refuses with LunarDateMissing when there is none
  // (also for month outside 1..12, day outside 1..30, or a leap month the list does not hold). A
  // day outside this Gregorian year carries its term but not its holidays (Calendar::FromLunar
  // gives those too).
  TAVOLI_API Result<std::vector<LunarDay>> FromLunar(LunarDate date) const;
  Result<std::vector<LunarDay>> FromLunar(int month, bool leap, int day) const { return FromLunar({month, leap, day}); }
  // The day of the lunar year that begins in this Gregorian year (lunarYear()) with that month
  // and day; refuses with LunarDateMissing as FromLunar does, and when that lunar year has no
  // such day. Its 十二月 may lie in the next Gregorian year, with the same limit as FromLunar.
  TAVOLI_API Result<LunarDay> DayOfLunarYear(LunarDate date) const;
  Result<LunarDay> DayOfLunarYear(int month, bool leap, int day) const { return DayOfLunarYear({month, leap, day}); }
  // The days of Gregorian month 1..12; refuses another month with GregorianDateMissing.
  TAVOLI_API Result<std::vector<LunarDay>> DaysOfMonth(int month) const;
  // The days of this year named stem + branch; refuses a mismatched name with SexagenaryMismatch.
  TAVOLI_API Result<std::vector<LunarDay>> DaysNamed(int stem, int branch) const;

  // The stem and branch of the month a day of this year lies in, as the almanacs count months:
  // from one sectional term (節: 立春, 驚蟄, ... 大雪, 小寒) to the next, on their Hong Kong days, 立春
  // opening the 寅 month; the stem follows the year that 立春 opens (甲 and 己 years begin with
  // 丙寅). 2027-02-06 lies in 壬寅. Refuses a day of another year with DayOutsideYear.
  TAVOLI_API Result<Sexagenary> SexagenaryMonthOf(std::chrono::sys_days day) const;
  // The solar term whose Hong Kong day is `day` or the first one after it, and the one on or last
  // before it, from the terms of the record; refuses a day of another year with DayOutsideYear.
  TAVOLI_API Result<SolarTerm> TermOnOrAfter(std::chrono::sys_days day) const;
  TAVOLI_API Result<SolarTerm> TermOnOrBefore(std::chrono::sys_days day) const;

  struct Data;

 private:
  explicit Year(std::shared_ptr<const Data> data);
  const Year& Self() const { return *this; }
  friend class Calendar;
  friend const Data& DataOf(const Year& year);
  std::shared_ptr<const Data> data_;
};

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
