// The library's conversion of many days to lunar dates beside ICU's Chinese calendar doing the
// same, in one run: the same 10^6 random days of 1901..2100, Tavoli through one Calendar (first
// with the years still to compile, then with them kept), ICU through one icu::Calendar.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <random>
#include <vector>

#include "tavoli/calendar.h"

#ifdef TAVOLI_HAVE_ICU
#include <memory>
#include <string>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#endif

namespace {

using namespace std::chrono;
using Clock = steady_clock;

constexpr int DaysConverted = 1000000;

// The seed is fixed, so each call gives the same list and the benchmarks here convert the same
// days. The range holds 73049 days, so a million draws repeat a day about fourteen times on
// average, in no order of date.
std::vector<sys_days> RandomDays() {
  std::mt19937 random(19980624);
  const int first = sys_days{1901y / January / 1}.time_since_epoch().count();
  const int last = sys_days{2100y / December / 31}.time_since_epoch().count();
  std::uniform_int_distribution<int> pick(first, last);
  std::vector<sys_days> list(DaysConverted);
  for (sys_days& day : list) day = sys_days{days{pick(random)}};
  return list;
}

// What the two calendars are compared on: the month's number from 1, whether it is a leap month,
// and the day of the month. The lunar year is not kept.
struct Converted {
  int month = 0;
  bool leap = false;
  int day = 0;
};

double Seconds(Clock::duration d) { return duration<double>(d).count(); }

// Results are stored by index, so out must already have at least list.size() elements. The time
// covers the whole loop, including any year the calendar still has to compile.
Clock::duration ConvertByTavoli(const tavoli::Calendar& calendar, const std::vector<sys_days>& list,
                                std::vector<Converted>& out) {
  const Clock::time_point start = Clock::now();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto lunar = calendar.ToLunar(list[i]);
    out[i] = {lunar->month, lunar->leap, lunar->dayOfMonth};
  }
  // Marks the buffer as used, so that the compiler cannot drop the stores or move them past the
  // second reading of the clock.
  benchmark::DoNotOptimize(out.data());
  return Clock::now() - start;
}

#ifdef TAVOLI_HAVE_ICU

constexpr int OffsetHours = static_cast<int>(tavoli::HongKongOffset.count());
// ICU names a fixed offset "GMT+08:00".
std::string IcuZoneName() { return "GMT+" + std::string(OffsetHours < 10 ? "0" : "") + std::to_string(OffsetHours) + ":00"; }

std::unique_ptr<icu::Calendar> IcuChineseCalendar() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
      icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(IcuZoneName())), icu::Locale("zh_HK@calendar=chinese"), status));
  if (U_FAILURE(status) || calendar == nullptr || std::string(calendar->getType()) != "chinese") return nullptr;
  return calendar;
}

Clock::duration ConvertByIcu(icu::Calendar& calendar, const std::vector<sys_days>& list, std::vector<Converted>& out) {
  constexpr double MillisPerDay = 86400000.0;
  constexpr double NoonHongKong = (12 - OffsetHours) * 3600000.0;  // 12 h HKT in UT
  UErrorCode status = U_ZERO_ERROR;
  const Clock::time_point start = Clock::now();
  for (std::size_t i = 0; i < list.size(); ++i) {
    calendar.setTime(list[i].time_since_epoch().count() * MillisPerDay + NoonHongKong, status);
    benchmark::DoNotOptimize(calendar.get(UCAL_EXTENDED_YEAR, status));
    out[i] = {calendar.get(UCAL_MONTH, status) + 1, calendar.get(UCAL_IS_LEAP_MONTH, status) != 0,
              calendar.get(UCAL_DATE, status)};
  }
  benchmark::DoNotOptimize(out.data());
  return U_SUCCESS(status) ? Clock::now() - start : Clock::duration::zero();
}

// Counters: days per second of each, the ratio, and how many of the days the two name differently.
void BM_LunarDatesAgainstIcu(benchmark::State& state) {
  const std::unique_ptr<icu::Calendar> icu = IcuChineseCalendar();
  if (icu == nullptr) {
    state.SkipWithError("ICU has no Chinese calendar");
    return;
  }
  const std::vector<sys_days> list = RandomDays();
  std::vector<Converted> byTavoli(list.size()), byIcu(list.size());
  double coldSeconds = 0, warmSeconds = 0, icuSeconds = 0;
  for (auto _ : state) {
    // A new Calendar for each iteration has no year compiled yet, which makes the first pass the
    // cold one. The second pass must use the same object, or it would compile the years again.
    const tavoli::Calendar calendar;
    coldSeconds += Seconds(ConvertByTavoli(calendar, list, byTavoli));
    warmSeconds += Seconds(ConvertByTavoli(calendar, list, byTavoli));
    icuSeconds += Seconds(ConvertByIcu(*icu, list, byIcu));
  }
  // Compares what the last iteration left behind; byTavoli then holds the results of the warm
  // pass, which overwrote those of the cold one.
  long differing = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Converted& a = byTavoli[i];
    const Converted& b = byIcu[i];
    if (a.month != b.month || a.leap != b.leap || a.day != b.day) ++differing;
  }
  const double n = static_cast<double>(state.iterations()) * DaysConverted;
  state.counters["Tavoli_days_per_s"] = n / warmSeconds;
  state.counters["Tavoli_compiling_days_per_s"] = n / coldSeconds;
  state.counters["ICU_days_per_s"] = n / icuSeconds;
  // Both sides convert the same n days, so the ratio of speeds is the inverse ratio of times: 2 s
  // for ICU against 0.1 s gives 20.
  state.counters["Tavoli_per_ICU"] = icuSeconds / warmSeconds;
  state.counters["Tavoli_compiling_per_ICU"] = icuSeconds / coldSeconds;
  state.counters["days_named_differently"] = static_cast<double>(differing);
}
BENCHMARK(BM_LunarDatesAgainstIcu)->Unit(benchmark::kSecond)->Iterations(1);

#endif

// The library alone on the same days, with the years kept.
void BM_LunarDatesByCalendar(benchmark::State& state) {
  const std::vector<sys_days> list = RandomDays();
  std::vector<Converted> out(list.size());
  const tavoli::Calendar calendar;
  // An untimed pass that compiles the years, so that the loop below measures lookups alone.
  ConvertByTavoli(calendar, list, out);
  for (auto _ : state) benchmark::DoNotOptimize(ConvertByTavoli(calendar, list, out));
  state.SetItemsProcessed(state.iterations() * DaysConverted);
}
BENCHMARK(BM_LunarDatesByCalendar)->Unit(benchmark::kMillisecond);

// The kept years on the way users go through the calendar: a year and its neighbours (the year
// before and after, as a month view steps across New Year), then another year anywhere in
// 1901..2100, and between them, a third of the time, this year and its neighbours. Counters: the share of asks answered by a kept year with the Calendar's own policy
// (least recently used) and, on the same years, with the oldest kept dropped first.
std::vector<int> YearsOfSessions() {
  constexpr int Sessions = 400;
  constexpr int AsksPerSession = 25;
  std::mt19937 random(20270206);
  constexpr int ThisYear = 2027;
  std::uniform_int_distribution<int> anyYear(1901, 2100), neighbour(-1, 1), third(0, 2);
  std::vector<int> years;
  for (int s = 0; s < Sessions; ++s) {
    const int year = anyYear(random);
    for (int a = 0; a < AsksPerSession; ++a) years.push_back((third(random) == 0 ? ThisYear : year) + neighbour(random));
  }
  return years;
}

double OldestDroppedFirstHits(const std::vector<int>& years, std::size_t kept) {
  std::deque<int> order;
  std::size_t hits = 0;
  for (int year : years) {
    if (std::find(order.begin(), order.end(), year) != order.end()) {
      ++hits;
      continue;
    }
    order.push_back(year);
    if (order.size() > kept) order.pop_front();
  }
  return static_cast<double>(hits) / static_cast<double>(years.size());
}

void BM_KeptYearsOfAYearAndItsNeighbours(benchmark::State& state) {
  const std::size_t kept = static_cast<std::size_t>(state.range(0));
  const std::vector<int> years = YearsOfSessions();
  double hits = 0;
  for (auto _ : state) {
    const tavoli::Calendar calendar(kept);
    for (int year : years) benchmark::DoNotOptimize(calendar.ToLunar(sys_days{std::chrono::year{year} / June / 1}));
    const tavoli::Calendar::Use use = calendar.use();
    hits = static_cast<double>(use.found) / static_cast<double>(use.found + use.compiled);
  }
  state.counters["kept_years"] = static_cast<double>(kept);
  state.counters["LRU_hit_rate"] = hits;
  state.counters["oldest_first_hit_rate"] = OldestDroppedFirstHits(years, kept);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(years.size()));
}
BENCHMARK(BM_KeptYearsOfAYearAndItsNeighbours)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
