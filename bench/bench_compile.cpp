// CompileYear per year and over every year the console accepts, beside ICU's Chinese calendar
// finding the same months (the calendar a C++ program would otherwise use).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>

#include "almanac/compile_year.h"
#include "almanac/compile_year_numbering.h"
#include "almanac/year_almanac.h"
#include "core/delta_t.h"
#include "core/hong_kong_time.h"
#include "core/julian_day.h"
#include "core/moon_phase.h"
#include "core/series_instruction_set.h"
#include "core/sun.h"

#ifdef TAVOLI_HAVE_ICU
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#endif

namespace {

using namespace tavoli;

constexpr int FirstYear = -103;
constexpr int LastYear = 11000;

// Years 1901, 1902, ... in turn, so that no run repeats a year before it has seen thousands.
int NextYear(int year) { return year >= LastYear ? FirstYear : year + 1; }

void BM_CompileYear(benchmark::State& state) {
  YearAlmanac almanac;
  int year = 1901;
  for (auto _ : state) {
    almanac.selectedYear = year;
    benchmark::DoNotOptimize(CompileYear(almanac));
    year = NextYear(year);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CompileYear)->Unit(benchmark::kMillisecond);

void BM_CompileAllYears(benchmark::State& state) {
  YearAlmanac almanac;
  for (auto _ : state) {
    for (int year = FirstYear; year <= LastYear; ++year) {
      almanac.selectedYear = year;
      benchmark::DoNotOptimize(CompileYear(almanac));
    }
  }
  state.SetItemsProcessed(state.iterations() * (LastYear - FirstYear + 1));
}
BENCHMARK(BM_CompileAllYears)->Unit(benchmark::kSecond)->Iterations(1);

#ifdef TAVOLI_HAVE_ICU

constexpr double MillisPerDay = 86400000.0;
// ICU names a fixed offset "GMT+08:00".
std::string IcuZoneName() { return "GMT+" + std::string(HongKongOffsetHours < 10 ? "0" : "") + std::to_string(HongKongOffsetHours) + ":00"; }
constexpr double HktOffsetMillis = HongKongOffsetHours * 3600000.0;

// Month starts of a year as ICU's Chinese calendar finds them, over the rows CompileYear keeps:
// from the month holding 1 January to the third month that opens in the next year.
class IcuChineseMonths {
 public:
  IcuChineseMonths() {
    UErrorCode status = U_ZERO_ERROR;
    calendar_.reset(icu::Calendar::createInstance(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(IcuZoneName())),
                                                  icu::Locale("zh_HK@calendar=chinese"), status));
    if (U_FAILURE(status) || calendar_ == nullptr || std::string(calendar_->getType()) != "chinese") {
      calendar_.reset();
    }
  }
  bool ok() const { return calendar_ != nullptr; }

  // Fills starts (0 h HKT day values) and codes (LunarMonthCode); returns the number of rows.
  int MonthStarts(int year, std::array<JD, LunationCapacity>& starts, std::array<int, LunationCapacity>& codes) {
    UErrorCode status = U_ZERO_ERROR;
    const JD nextYear = DateToJD(year + 1, 1, 1);
    calendar_->setTime(static_cast<double>(DateToJD(year, 1, 1) - 2440587.5L) * MillisPerDay - HktOffsetMillis,
                       status);
    calendar_->set(UCAL_DATE, 1);
    int rows = 0;
    for (int opened = 0; rows < LunationCapacity && opened < 3;) {
      const double millis = calendar_->getTime(status);
      // ICU gives 0 h of the day; 6 h of it keeps the day start clear of a rounding half.
      starts[rows] = DayStartJD(static_cast<JD>((millis + HktOffsetMillis) / MillisPerDay) + 2440587.75L);
      codes[rows] = calendar_->get(UCAL_MONTH, status) + 1 + (calendar_->get(UCAL_IS_LEAP_MONTH, status) ? 100 : 0);
      if (starts[rows] >= nextYear) ++opened;
      ++rows;
      calendar_->add(UCAL_MONTH, 1, status);
    }
    return U_SUCCESS(status) ? rows : -1;
  }

 private:
  std::unique_ptr<icu::Calendar> calendar_;
};

// The work ICU does for a year, done by the core and the almanac's numbering: the new moons and the
// principal terms of the year's record, and the month codes from them, in one pass.
class MonthStartsOnly : public OutsideLunationDays {
 public:
  bool Compute(YearAlmanac& almanac, int year) {
    year_ = year;
    const JD yearStart = DateToJD(year, 1, 1);
    const JD nextYearStart = DateToJD(year + 1, 1, 1);
    k_ = static_cast<int>(Round((Real(year) - 2000) * 12.3685L)) + 1;
    JD newMoon = 0;
    do {
      newMoon = MoonPhaseJD(--k_, NewMoon);
    } while (DayStartJD(HKTFromTD(newMoon, DeltaT(newMoon))) >= yearStart);
    deltaT_ = DeltaT(newMoon);
    int last = LunationCapacity - 1;
    for (int i = 0; i < LunationCapacity && i <= last + 1; ++i) {
      almanac.newMoonDay[i] = Day(MoonPhaseJD(k_ + i, NewMoon));
      if (last == LunationCapacity - 1 && almanac.newMoonDay[i] >= nextYearStart) last = i + 2;
    }
    almanac.lastLunation = std::min(last, MonthCapacity - 1);
    std::array<JD, TermCapacity> termDay{};
    for (int l = 0; l < TermCapacity; l += 2) {
      termDay[l] = Day(l == 0 ? SolarTermJD(24, year - 1) : l <= 24 ? SolarTermJD(l, year) : SolarTermJD(l - 24, year + 1));
    }
    return NumberLunations(almanac, termDay, *this);
  }
  std::optional<JD> NextWinterSolsticeDay() override { return Day(SolarTermJD(24, year_ + 1)); }
  JD LaterNewMoonDay(int lunation) override { return Day(MoonPhaseJD(k_ + lunation, NewMoon)); }

 private:
  JD Day(JD td) const { return DayStartJD(HKTFromTD(td, deltaT_)); }
  int year_ = 0;
  int k_ = 0;
  Real deltaT_ = 0;
};

// CompileYear, the month starts and codes alone, and ICU's months, for the same year in turn; the
// years run through the whole range in a stride, so that ICU meets years whose neighbours it has
// not computed and its caches do not flatter it (registered before the other ICU benchmarks, which
// fill those caches). The counters give the time of each per year and the two ratios to ICU.
void BM_CompileYearAgainstIcu(benchmark::State& state) {
  IcuChineseMonths icu;
  if (!icu.ok()) {
    state.SkipWithError("ICU has no Chinese calendar");
    return;
  }
  using Clock = std::chrono::steady_clock;
  constexpr int Years = LastYear - FirstYear + 1;
  constexpr int Stride = 4099;  // a prime, so every year comes once before any comes again
  YearAlmanac almanac;
  YearAlmanac months;
  MonthStartsOnly monthStarts;
  std::array<JD, LunationCapacity> starts{};
  std::array<int, LunationCapacity> codes{};
  Clock::duration compile{}, equal{}, reference{};
  // Google Benchmark calls this function again for each trial run that sizes the measured one,
  // and ICU's caches live for the whole process: the stride goes on where the last call left it,
  // so that the measured run meets years no earlier run has warmed.
  static long step = 0;
  for (auto _ : state) {
    const int year = FirstYear + static_cast<int>(step++ * Stride % Years);
    const Clock::time_point t0 = Clock::now();
    almanac.selectedYear = year;
    benchmark::DoNotOptimize(CompileYear(almanac));
    const Clock::time_point t1 = Clock::now();
    benchmark::DoNotOptimize(monthStarts.Compute(months, year));
    const Clock::time_point t2 = Clock::now();
    benchmark::DoNotOptimize(icu.MonthStarts(year, starts, codes));
    benchmark::DoNotOptimize(starts.data());
    const Clock::time_point t3 = Clock::now();
    compile += t1 - t0;
    equal += t2 - t1;
    reference += t3 - t2;
  }
  const double n = static_cast<double>(state.iterations());
  const auto ms = [n](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / n; };
  state.counters["CompileYear_ms"] = ms(compile);
  state.counters["MonthStarts_ms"] = ms(equal);
  state.counters["ICU_ms"] = ms(reference);
  state.counters["CompileYear_per_ICU"] = ms(compile) / ms(reference);
  state.counters["MonthStarts_per_ICU"] = ms(equal) / ms(reference);
  state.SetLabel(InstructionSetName(SeriesInstructionSet()));
}
BENCHMARK(BM_CompileYearAgainstIcu)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_IcuChineseCalendarYear(benchmark::State& state) {
  IcuChineseMonths icu;
  if (!icu.ok()) {
    state.SkipWithError("ICU has no Chinese calendar");
    return;
  }
  std::array<JD, LunationCapacity> starts{};
  std::array<int, LunationCapacity> codes{};
  int year = 1901;
  for (auto _ : state) {
    benchmark::DoNotOptimize(icu.MonthStarts(year, starts, codes));
    benchmark::DoNotOptimize(starts.data());
    year = NextYear(year);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IcuChineseCalendarYear)->Unit(benchmark::kMillisecond);

void BM_IcuChineseCalendarAllYears(benchmark::State& state) {
  IcuChineseMonths icu;
  if (!icu.ok()) {
    state.SkipWithError("ICU has no Chinese calendar");
    return;
  }
  std::array<JD, LunationCapacity> starts{};
  std::array<int, LunationCapacity> codes{};
  for (auto _ : state) {
    for (int year = FirstYear; year <= LastYear; ++year) {
      benchmark::DoNotOptimize(icu.MonthStarts(year, starts, codes));
    }
  }
  state.SetItemsProcessed(state.iterations() * (LastYear - FirstYear + 1));
}
BENCHMARK(BM_IcuChineseCalendarAllYears)->Unit(benchmark::kSecond)->Iterations(1);

// Not a timing: the months of 1901-2100 (each counted in the year it opens) on which ICU and
// CompileYear disagree, as a counter beside the timings.
void BM_IcuMonthsDifferingFromCompileYear1901To2100(benchmark::State& state) {
  IcuChineseMonths icu;
  if (!icu.ok()) {
    state.SkipWithError("ICU has no Chinese calendar");
    return;
  }
  int differing = 0, compared = 0;
  for (auto _ : state) {
    differing = compared = 0;
    YearAlmanac almanac;
    std::array<JD, LunationCapacity> starts{};
    std::array<int, LunationCapacity> codes{};
    for (int year = 1901; year <= 2100; ++year) {
      almanac.selectedYear = year;
      CompileYear(almanac);
      const int rows = icu.MonthStarts(year, starts, codes);
      for (int i = 0; i <= almanac.lastLunation; ++i) {
        if (JDToDate(almanac.newMoonDay[i]).year != year) continue;
        ++compared;
        bool same = false;
        for (int r = 0; r < rows; ++r) {
          if (starts[r] == almanac.newMoonDay[i]) same = codes[r] == almanac.monthCode[i];
        }
        if (!same) ++differing;
      }
    }
  }
  state.counters["months"] = compared;
  state.counters["differing"] = differing;
}
BENCHMARK(BM_IcuMonthsDifferingFromCompileYear1901To2100)->Unit(benchmark::kSecond)->Iterations(1);

#endif  // TAVOLI_HAVE_ICU

}  // namespace
