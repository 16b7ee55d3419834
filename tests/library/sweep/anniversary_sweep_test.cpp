// Every anniversary (month 1..12, day 1..30, leap or not, under each rule) over every year the
// library compiles: one occurrence per lunar year, on the anniversary's own date where that lunar
// year has it, else on the date the rule gives. The expected dates come from a table of every day
// of the block built from the months of the compiled years, not from the months' own lengths.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tavoli/tavoli.h"

#ifndef TAVOLI_SWEEP_STRIDE
#define TAVOLI_SWEEP_STRIDE 1
#endif

namespace {

using namespace std::chrono;
using tavoli::Anniversary;
using tavoli::AnniversaryOccurrence;
using tavoli::AnniversaryRule;

constexpr int BlockYears = 480;
constexpr int Blocks = (tavoli::LastYear - tavoli::FirstYear + BlockYears) / BlockYears;

struct LunarYearDate {
  int lunarYear = 0;
  int month = 0;
  bool leap = false;
  int day = 0;
  auto operator<=>(const LunarYearDate&) const = default;
};

// The lunar date the conversions give for every day of a run of days, and its inverse.
class DayTable {
 public:
  void Add(const tavoli::LunarDay& d) {
    if (dates_.empty()) first_ = d.day;
    EXPECT_EQ(d.day, first_ + days{static_cast<long>(dates_.size())});
    const LunarYearDate date{d.lunarYearBegins, d.month, d.leap, d.dayOfMonth};
    dates_.push_back(date);
    const bool added = days_.emplace(date, d.day).second;
    EXPECT_TRUE(added) << "two days of the same lunar date, the second on " << d.date.year << "-" << d.date.month
                       << "-" << d.date.day;
  }
  std::optional<LunarYearDate> DateOf(sys_days day) const {
    if (day < first_ || day >= first_ + days{static_cast<long>(dates_.size())}) return std::nullopt;
    return dates_[static_cast<std::size_t>((day - first_).count())];
  }
  std::optional<sys_days> DayOf(const LunarYearDate& date) const {
    const auto found = days_.find(date);
    if (found == days_.end()) return std::nullopt;
    return found->second;
  }

 private:
  sys_days first_;
  std::vector<LunarYearDate> dates_;
  std::map<LunarYearDate, sys_days> days_;
};

// Where the rule puts the anniversary in the lunar year, by its days; none when the table lacks
// the month (before the first day of the table).
struct Expected {
  sys_days day;
  bool toOrdinaryMonth = false, to29th = false, toNextDay = false;
};
std::optional<Expected> ExpectedIn(const DayTable& table, const Anniversary& a, int lunarYear) {
  Expected e;
  bool leap = a.leap() && !a.rule().ordinaryMonthAlways;
  // The table may begin inside the leap month.
  if (leap && !table.DayOf({lunarYear, a.month(), true, 29})) leap = false;
  e.toOrdinaryMonth = a.leap() && !leap;
  if (const auto own = table.DayOf({lunarYear, a.month(), leap, a.day()})) {
    e.day = *own;
    return e;
  }
  // Every month has days 1..29: another missing day lies before the table.
  const auto last = table.DayOf({lunarYear, a.month(), leap, 29});
  if (!last || a.day() < 30) return std::nullopt;
  e.to29th = !a.rule().thirtiethToNextDay;
  e.toNextDay = a.rule().thirtiethToNextDay;
  e.day = *last + days{e.toNextDay ? 1 : 0};
  return e;
}

std::vector<Anniversary> EveryAnniversary() {
  std::vector<Anniversary> all;
  for (const bool nextDay : {false, true}) {
    for (const bool ordinary : {false, true}) {
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 30; ++day) {
          for (const bool leap : {false, true}) all.push_back(*Anniversary::Of({month, leap, day}, {nextDay, ordinary}));
        }
      }
    }
  }
  return all;
}

class AnniversarySweep : public ::testing::TestWithParam<int> {};

TEST_P(AnniversarySweep, OneOccurrencePerLunarYearWhereTheRuleSays) {
  const int first = tavoli::FirstYear + GetParam() * BlockYears;
  const int last = std::min(tavoli::LastYear, first + BlockYears / TAVOLI_SWEEP_STRIDE - 1);
  const tavoli::Calendar calendar(BlockYears + 4);
  const sys_days from = *tavoli::DayOf({first, 1, 1}), to = *tavoli::DayOf({last, 12, 31});
  // From the year before to the months after the window that its last lunar year may reach.
  DayTable table;
  const sys_days tableEnd = std::min(to + days{80}, *tavoli::DayOf({tavoli::LastYear, 12, 31}));
  for (sys_days day = *tavoli::DayOf({std::max(first - 1, tavoli::FirstYear), 1, 1}); day <= tableEnd; day += days{1}) {
    table.Add(*calendar.ToLunar(day));
  }
  const std::vector<Anniversary> all = EveryAnniversary();
  const auto found = tavoli::OccurrencesOf(calendar, all, from, to);
  ASSERT_TRUE(found.ok()) << found.text();
  int failures = 0;
  for (std::size_t i = 0; i < all.size() && failures < 10; ++i) {
    const Anniversary& a = all[i];
    const std::string what = a.name() + (a.rule().thirtiethToNextDay ? " next-day" : "") +
                             (a.rule().ordinaryMonthAlways ? " ordinary-month" : "");
    const std::vector<AnniversaryOccurrence>& list = (*found)[i];
    // The lunar years first - 1 and last may or may not have theirs in the window.
    std::size_t at = 0;
    for (int lunarYear = first - 1; lunarYear <= last; ++lunarYear) {
      const std::optional<Expected> expected = ExpectedIn(table, a, lunarYear);
      const bool inside = expected && expected->day >= from && expected->day <= to;
      const bool listed = at < list.size() && list[at].lunarYear == lunarYear;
      if (lunarYear >= first && lunarYear < last) {
        EXPECT_TRUE(expected && inside) << what << ": lunar year " << lunarYear << " outside the window";
      }
      if (listed != inside) {
        ADD_FAILURE() << what << ": lunar year " << lunarYear << (listed ? " listed" : " missing");
        ++failures;
        if (listed) ++at;
        continue;
      }
      if (!listed) continue;
      const AnniversaryOccurrence& o = list[at++];
      const std::optional<LunarYearDate> falls = table.DateOf(o.day);
      const bool right = o.day == expected->day && falls &&
                         *falls == LunarYearDate{o.fallsInLunarYear, o.fallsOn.month, o.fallsOn.leap, o.fallsOn.day} &&
                         o.toOrdinaryMonth == expected->toOrdinaryMonth && o.to29th == expected->to29th &&
                         o.toNextDay == expected->toNextDay && o.date == *tavoli::CivilDateOf(o.day);
      if (!right) {
        ADD_FAILURE() << what << ": lunar year " << lunarYear << " falls on " << tavoli::ToString(o.fallsOn) << " of " << o.fallsInLunarYear;
        ++failures;
      }
      // The anniversary itself wherever the year has it.
      if (!o.moved() && o.fallsOn != a.date()) {
        ADD_FAILURE() << what << ": unmoved yet elsewhere in " << lunarYear;
        ++failures;
      }
    }
    if (at != list.size()) {
      ADD_FAILURE() << what << ": " << list.size() - at << " occurrences beyond one per lunar year";
      ++failures;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Years, AnniversarySweep, ::testing::Range(0, Blocks),
                         [](const ::testing::TestParamInfo<int>& info) {
                           const int first = tavoli::FirstYear + info.param * BlockYears;
                           const int last = std::min(tavoli::LastYear, first + BlockYears - 1);
                           auto name = [](int y) { return y < 0 ? "m" + std::to_string(-y) : std::to_string(y); };
                           return name(first) + "_" + name(last);
                         });

}  // namespace
