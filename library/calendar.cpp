#include "tavoli/calendar.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <unordered_map>

#include "library/day_values.h"
#include "library/refusals.h"
#include "library/year_data.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

// One slot per year asked for; the first thread to ask compiles it, others wait on the same slot.
struct YearSlot {
  std::once_flag compiled;
  std::shared_ptr<const Year::Data> data;
};

// The kept years, least recently asked for last. A slot whose year is being compiled stays
// findable in `compiling` even when the kept list drops it meanwhile, so that a year asked for
// again during its compile waits for that compile instead of starting another.
struct Calendar::Cache {
  explicit Cache(std::size_t kept) : yearsKept(std::max<std::size_t>(kept, 1)) {}

  struct Kept {
    std::shared_ptr<YearSlot> slot;
    std::list<int>::iterator place;
  };

  // The slot of `year`, and whether this call made it (and so compiles it).
  std::pair<std::shared_ptr<YearSlot>, bool> SlotOf(int year) {
    const std::lock_guard hold(lock);
    if (auto found = kept.find(year); found != kept.end()) {
      order.splice(order.begin(), order, found->second.place);
      ++use.found;
      return {found->second.slot, false};
    }
    std::shared_ptr<YearSlot> slot;
    bool made = false;
    if (auto inCompile = compiling.find(year); inCompile != compiling.end()) {
      slot = inCompile->second;
      ++use.found;
    } else {
      slot = std::make_shared<YearSlot>();
      compiling.emplace(year, slot);
      made = true;
      ++use.compiled;
    }
    order.push_front(year);
    kept.emplace(year, Kept{slot, order.begin()});
    if (kept.size() > yearsKept) {
      kept.erase(order.back());
      order.pop_back();
    }
    return {slot, made};
  }

  std::shared_ptr<const Year::Data> DataOf(int year) {
    const auto [slot, made] = SlotOf(year);
    // However the compile ends, the slot that call made leaves `compiling` after it.
    struct Done {
      Cache* cache;
      int year;
      ~Done() {
        if (cache == nullptr) return;
        const std::lock_guard hold(cache->lock);
        cache->compiling.erase(year);
      }
    } done{made ? this : nullptr, year};
    // The slot by name: clang 14 takes no structured binding into a lambda.
    std::call_once(slot->compiled, [held = slot, year] { held->data = CompileYearData(year); });
    return slot->data;
  }

  Use Counts() {
    const std::lock_guard hold(lock);
    return use;
  }

  const std::size_t yearsKept;
  std::mutex lock;
  std::unordered_map<int, Kept> kept;
  std::list<int> order;  // most recently asked for first
  std::unordered_map<int, std::shared_ptr<YearSlot>> compiling;
  Use use;
};

Calendar::Calendar(std::size_t yearsKept) : cache_(std::make_shared<Cache>(yearsKept)) {}
Calendar::~Calendar() = default;

Calendar::Use Calendar::use() const { return cache_->Counts(); }

Result<Year> Calendar::YearOf(int gregorianYear) const {
  if (!InCompiledRange(gregorianYear)) return Refusal::YearOutOfRange;
  return Year(cache_->DataOf(gregorianYear));
}

Result<LunarDay> Calendar::ToLunar(std::chrono::sys_days day) const {
  if (InCompiledDays(day)) return ShownLunarDay(*cache_->DataOf(CivilYearOf(day)), day);
  // The months of the first and the last year reach a little beyond them.
  if (!HasCivilDate(day)) return Refusal::YearOutOfRange;
  const int year = CivilYearOf(day);
  if (year != FirstYear - 1 && year != LastYear + 1) return Refusal::YearOutOfRange;
  const std::optional<LunarDay> shown = ShownRecordDay(*cache_->DataOf(year < FirstYear ? FirstYear : LastYear), day);
  if (!shown) return Refusal::YearOutOfRange;
  return *shown;
}

// A day found in the record of `gregorianYear` that lies in another Gregorian year, described by
// that year, which knows its holidays.
LunarDay Calendar::InItsOwnYear(int gregorianYear, const LunarDay& day) const {
  if (day.date.year == gregorianYear) return day;
  const Result<LunarDay> own = ToLunar(day.day);
  return own ? *own : day;
}

Result<std::vector<LunarDay>> Calendar::FromLunar(int gregorianYear, LunarDate date) const {
  const Result<Year> year = YearOf(gregorianYear);
  if (!year) return year.refusal();
  const Result<std::vector<LunarDay>> found = year->FromLunar(date);
  if (!found) return found.refusal();
  std::vector<LunarDay> days;
  for (const LunarDay& d : *found) days.push_back(InItsOwnYear(gregorianYear, d));
  return days;
}

Result<LunarDay> Calendar::FromLunarYear(int lunarYearBegins, LunarDate date) const {
  if (InCompiledRange(lunarYearBegins)) {
    const Result<Year> year = YearOf(lunarYearBegins);
    const Result<LunarDay> found = year->DayOfLunarYear(date);
    if (!found) return found;
    return InItsOwnYear(lunarYearBegins, *found);
  }
  // The lunar year in progress on 1 January of the first year, and the one that begins in the
  // year after the last, as far as those years' months reach.
  if (lunarYearBegins != FirstYear - 1 && lunarYearBegins != LastYear + 1) return Refusal::YearOutOfRange;
  const int compiled = lunarYearBegins < FirstYear ? FirstYear : LastYear;
  const Result<std::vector<LunarDay>> found = YearOf(compiled).value().FromLunar(date);
  if (!found) return found.refusal();
  for (const LunarDay& d : *found) {
    if (d.lunarYearBegins == lunarYearBegins) return InItsOwnYear(compiled, d);
  }
  return Refusal::YearOutOfRange;
}

Result<Sexagenary> Calendar::SexagenaryMonthOf(std::chrono::sys_days day) const {
  if (!InCompiledDays(day)) return Refusal::YearOutOfRange;
  return SexagenaryMonthOfDay(*cache_->DataOf(CivilYearOf(day)), day);
}

Result<SolarTerm> Calendar::TermOnOrAfter(std::chrono::sys_days day) const {
  if (!InCompiledDays(day)) return Refusal::YearOutOfRange;
  return TermOnOrAfterDay(*cache_->DataOf(CivilYearOf(day)), day);
}

Result<SolarTerm> Calendar::TermOnOrBefore(std::chrono::sys_days day) const {
  if (!InCompiledDays(day)) return Refusal::YearOutOfRange;
  return TermOnOrBeforeDay(*cache_->DataOf(CivilYearOf(day)), day);
}

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
