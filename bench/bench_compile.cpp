// CompileYear per year and over every year the console accepts, beside ICU's Chinese calendar
// finding the same months (the calendar a C++ program would otherwise use).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "almanac/compile_year.h"
#include "core/julian_day.h"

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
    almanac.SelectedYear = year;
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
      almanac.SelectedYear = year;
      benchmark::DoNotOptimize(CompileYear(almanac));
    }
  }
  state.SetItemsProcessed(state.iterations() * (LastYear - FirstYear + 1));
}
BENCHMARK(BM_CompileAllYears)->Unit(benchmark::kSecond)->Iterations(1);

#ifdef TAVOLI_HAVE_ICU

constexpr double MillisPerDay = 86400000.0;
constexpr double HktOffsetMillis = 8 * 3600000.0;

// Month starts of a year as ICU's Chinese calendar finds them, over the rows CompileYear keeps:
// from the month holding 1 January to the third month that opens in the next year.
class IcuChineseMonths {
 public:
  IcuChineseMonths() {
    UErrorCode status = U_ZERO_ERROR;
    calendar_.reset(icu::Calendar::createInstance(icu::TimeZone::createTimeZone("GMT+08:00"),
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
      almanac.SelectedYear = year;
      CompileYear(almanac);
      const int rows = icu.MonthStarts(year, starts, codes);
      for (int i = 0; i <= almanac.LastLunation; ++i) {
        if (JDToDate(almanac.NewMoonDay[i]).year != year) continue;
        ++compared;
        bool same = false;
        for (int r = 0; r < rows; ++r) {
          if (starts[r] == almanac.NewMoonDay[i]) same = codes[r] == almanac.MonthCode[i];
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
