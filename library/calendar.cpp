/*
 * Answers conversions from a bounded store of compiled years shared between threads. A call checks
 * its range, then takes the year's slot under a lock held only for the lookup, and compiles
 * outside that lock, so a slow compilation holds up only those who want the same year. Lunar dates
 * found in one year's record are described again by the Gregorian year they fall in.
 */
#include "tavoli/calendar.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "core/julian_day.h"
#include "library/day_values.h"
#include "library/refusals.h"
#include "library/year_data.h"

namespace tavoli {

// One slot per year asked for; the first thread to ask compiles it, others wait on the same slot.
struct YearSlot {
  std::once_flag compiled;
  std::shared_ptr<const Year::Data> data;
};

struct Calendar::Cache {
  explicit Cache(std::size_t kept) : yearsKept(std::max<std::size_t>(kept, 1)) {}

  std::shared_ptr<YearSlot> SlotOf(int year) {
    {
      // Years already kept need only the shared lock, so readers do not block one another.
      std::shared_lock reading(lock);
      if (auto found = slots.find(year); found != slots.end()) return found->second;
    }
    std::unique_lock writing(lock);
    // Another thread may have added the year between the two locks; try_emplace then finds its
    // slot and added is false.
    auto [where, added] = slots.try_emplace(year);
    if (added) {
      where->second = std::make_shared<YearSlot>();
      order.push_back(year);
      // A hit does not renew a year: with two kept, asking for 1998, 1999, 1998, 2000 drops 1998.
      // The new year is never the one dropped, as yearsKept is at least 1.
      if (order.size() > yearsKept) {
        slots.erase(order.front());
        order.pop_front();
      }
    }
    return where->second;
  }

  std::shared_ptr<const Year::Data> DataOf(int year) {
    const std::shared_ptr<YearSlot> slot = SlotOf(year);
    // The shared slot stays alive here even if the year is dropped meanwhile. If compiling throws,
    // the flag stays unset and the next caller tries again.
    std::call_once(slot->compiled, [&] { slot->data = CompileYearData(year); });
    return slot->data;
  }

  const std::size_t yearsKept;
  std::shared_mutex lock;
  std::unordered_map<int, std::shared_ptr<YearSlot>> slots;
  std::deque<int> order;  // the kept years, longest kept first
};

Calendar::Calendar(std::size_t yearsKept) : cache_(std::make_unique<Cache>(yearsKept)) {}
// Defaulted here because unique_ptr needs the complete Cache to delete it.
Calendar::~Calendar() = default;

Result<Year> Calendar::YearOf(int gregorianYear) const {
  if (!InCompiledRange(gregorianYear)) return Refusal::YearOutOfRange;
  return Year(cache_->DataOf(gregorianYear));
}

Result<LunarDay> Calendar::ToLunar(std::chrono::sys_days day) const {
  if (!InCompiledDays(day)) return Refusal::YearOutOfRange;
  return ShownLunarDay(*cache_->DataOf(CivilYearOf(day)), day);
}

// A day found in the record of `gregorianYear` that lies in another Gregorian year, described by
// that year, which knows its holidays.
LunarDay Calendar::InItsOwnYear(int gregorianYear, const LunarDay& day) const {
  if (day.date.year == gregorianYear) return day;
  const Result<LunarDay> own = ToLunar(day.day);
  // A day in a year beyond the range, such as 11001, is refused by ToLunar and stays as first
  // found.
  return own ? *own : day;
}

Result<std::vector<LunarDay>> Calendar::FromLunar(int gregorianYear, int month, bool leap, int day) const {
  const Result<Year> year = YearOf(gregorianYear);
  if (!year) return year.refusal();
  const Result<std::vector<LunarDay>> found = year->FromLunar(month, leap, day);
  if (!found) return found.refusal();
  std::vector<LunarDay> days;
  for (const LunarDay& d : *found) days.push_back(InItsOwnYear(gregorianYear, d));
  return days;
}

Result<LunarDay> Calendar::FromLunarYear(int gregorianYear, int month, bool leap, int day) const {
  const Result<Year> year = YearOf(gregorianYear);
  if (!year) return year.refusal();
  const Result<LunarDay> found = year->DayOfLunarYear(month, leap, day);
  if (!found) return found;
  return InItsOwnYear(gregorianYear, *found);
}

}  // namespace tavoli
