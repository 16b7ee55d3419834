#include "tavoli/anniversary.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/calendar_names.h"
#include "core/month_code.h"
#include "library/day_values.h"
#include "library/refusals.h"
#include "library/year_data.h"
#include "tavoli/cycles.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN
namespace {

using std::chrono::days;
using std::chrono::sys_days;

// The months of one lunar year by number. The lunar year that begins in Gregorian year Y lies in
// the months of the compiled years Y and Y + 1, and each day's lunar date is that of the compiled
// year the day lies in (as the conversions give it): where the two years' records differ on a
// month near their seam, the month comes from Y + 1, in whose days it ends. A month that only Y
// holds ended before Y + 1 began. For the lunar year before FirstYear only the end is held, and a
// month it lacks lies before FirstYear with its occurrence.
struct HeldMonth {
  const std::vector<LunarMonth>* list = nullptr;
  int index = 0;
  const LunarMonth& month() const { return (*list)[index]; }
};

struct LunarYearMonths {
  int lunarYear = 0;
  const std::vector<LunarMonth>* own = nullptr;   // of the compiled year lunarYear, if compiled
  const std::vector<LunarMonth>* next = nullptr;  // of lunarYear + 1, if compiled
  std::array<HeldMonth, 13> ordinary;             // by number 1..12; list null where not held
  std::array<HeldMonth, 13> leap;
};

void HoldMonthsOf(LunarYearMonths& held, const std::vector<LunarMonth>* months) {
  if (!months) return;
  // In time order, so the lunar years only grow.
  for (std::size_t i = 0; i < months->size(); ++i) {
    const LunarMonth& m = (*months)[i];
    if (m.lunarYearBegins > held.lunarYear) break;
    if (m.lunarYearBegins == held.lunarYear) (m.leap ? held.leap : held.ordinary)[m.number] = {months, static_cast<int>(i)};
  }
}

LunarYearMonths MonthsOfLunarYear(int lunarYear, const std::vector<LunarMonth>* own, const std::vector<LunarMonth>* next) {
  LunarYearMonths held;
  held.lunarYear = lunarYear;
  held.own = own;
  held.next = next;
  HoldMonthsOf(held, own);
  HoldMonthsOf(held, next);  // over those of `own`
  return held;
}

// The month that opens on `day`, from the compiled year the day lies in; none when not held.
std::optional<HeldMonth> MonthOpeningOn(const LunarYearMonths& held, sys_days day) {
  for (const std::vector<LunarMonth>* months : {held.next, held.own}) {
    if (!months || months->empty() || months->front().firstDay > day) continue;
    for (std::size_t i = 0; i < months->size(); ++i) {
      if ((*months)[i].firstDay == day) return HeldMonth{months, static_cast<int>(i)};
    }
  }
  return std::nullopt;
}

// From 1583 on the civil calendar is the Gregorian one that std::chrono counts, in integers.
CivilDate CivilDateOfDay(sys_days day) {
  constexpr sys_days FirstWholeGregorianYear{std::chrono::year{1583} / 1 / 1};
  if (day < FirstWholeGregorianYear) return CivilOf(JDToDate(DayValueOf(day)));
  const std::chrono::year_month_day date{day};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

// Where the anniversary falls in the lunar year; none when the month it needs is not held.
std::optional<AnniversaryOccurrence> FallIn(const LunarYearMonths& held, const Anniversary& a) {
  HeldMonth chosen;
  if (a.leap() && !a.rule().ordinaryMonthAlways) chosen = held.leap[a.month()];
  if (!chosen.list) chosen = held.ordinary[a.month()];
  if (!chosen.list) return std::nullopt;
  const LunarMonth& month = chosen.month();
  AnniversaryOccurrence o;
  o.lunarYear = held.lunarYear;
  o.lunarYearName = month.lunarYear;
  o.fallsInLunarYear = held.lunarYear;
  o.fallsOn = {month.number, month.leap, a.day()};
  o.toOrdinaryMonth = a.leap() && !month.leap;
  o.day = month.firstDay + days{a.day() - 1};
  if (a.day() > month.length) {
    if (a.rule().thirtiethToNextDay) {
      o.day = month.firstDay + days{month.length};
      // The records always reach past the end of the lunar year.
      const std::optional<HeldMonth> next = MonthOpeningOn(held, o.day);
      if (!next) return std::nullopt;
      o.fallsInLunarYear = next->month().lunarYearBegins;
      o.fallsOn = {next->month().number, next->month().leap, 1};
      o.toNextDay = true;
    } else {
      o.day = month.firstDay + days{month.length - 1};
      o.fallsOn.day = month.length;
      o.to29th = true;
    }
  }
  o.date = CivilDateOfDay(o.day);
  return o;
}


}  // namespace

Result<Anniversary> Anniversary::Of(LunarDate date, AnniversaryRule rule) {
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 30) return Refusal::LunarDateMissing;
  return Anniversary(date, rule);
}

Result<Anniversary> Anniversary::OfDay(const Calendar& calendar, sys_days day, AnniversaryRule rule) {
  const Result<LunarDay> lunar = calendar.ToLunar(day);
  if (!lunar) return lunar.refusal();
  return Of({lunar->month, lunar->leap, lunar->dayOfMonth}, rule);
}

std::string Anniversary::name() const { return ToString(date_); }

Result<std::vector<std::vector<AnniversaryOccurrence>>> OccurrencesOf(const Calendar& calendar,
                                                                      std::span<const Anniversary> anniversaries,
                                                                      sys_days first, sys_days last) {
  std::vector<std::vector<AnniversaryOccurrence>> found(anniversaries.size());
  if (last < first) return found;
  if (!InCompiledDays(first) || !InCompiledDays(last)) return Refusal::YearOutOfRange;
  // Each lunar year's occurrence lies in its own Gregorian year or early in the next one.
  const int firstLunarYear = CivilYearOf(first) - 1, lastLunarYear = CivilYearOf(last);
  for (auto& list : found) list.reserve(static_cast<std::size_t>(lastLunarYear - firstLunarYear + 1));
  std::optional<Year> own, next;
  for (int lunarYear = firstLunarYear; lunarYear <= lastLunarYear; ++lunarYear) {
    own = std::move(next);
    next.reset();
    if (!own && InCompiledRange(lunarYear)) {
      Result<Year> year = calendar.YearOf(lunarYear);
      if (!year) return year.refusal();
      own = std::move(year).value();
    }
    if (InCompiledRange(lunarYear + 1)) {
      Result<Year> year = calendar.YearOf(lunarYear + 1);
      if (!year) return year.refusal();
      next = std::move(year).value();
    }
    const LunarYearMonths held =
        MonthsOfLunarYear(lunarYear, own ? &own->months() : nullptr, next ? &next->months() : nullptr);
    for (std::size_t i = 0; i < anniversaries.size(); ++i) {
      std::optional<AnniversaryOccurrence> o = FallIn(held, anniversaries[i]);
      if (o && o->day >= first && o->day <= last) found[i].push_back(std::move(*o));
    }
  }
  return found;
}

Result<std::vector<AnniversaryOccurrence>> OccurrencesOf(const Calendar& calendar, const Anniversary& anniversary,
                                                         sys_days first, sys_days last) {
  Result<std::vector<std::vector<AnniversaryOccurrence>>> found =
      OccurrencesOf(calendar, std::span<const Anniversary>(&anniversary, 1), first, last);
  if (!found) return found.refusal();
  return std::move(std::move(found).value()[0]);
}

Result<std::vector<AnniversaryOccurrence>> OccurrencesInYears(const Calendar& calendar, const Anniversary& anniversary,
                                                              int firstYear, int lastYear) {
  if (!InCompiledRange(firstYear) || !InCompiledRange(lastYear)) return Refusal::YearOutOfRange;
  return OccurrencesOf(calendar, anniversary, *DayOf({firstYear, 1, 1}), *DayOf({lastYear, 12, 31}));
}

Result<AnniversaryOccurrence> OccurrenceInLunarYear(const Calendar& calendar, const Anniversary& anniversary,
                                                    int lunarYear) {
  const Result<Year> own = calendar.YearOf(lunarYear);
  if (!own) return own.refusal();
  const Result<Year> next = calendar.YearOf(lunarYear + 1);
  const std::optional<AnniversaryOccurrence> o = FallIn(
      MonthsOfLunarYear(lunarYear, &own->months(), next ? &next->months() : nullptr), anniversary);
  if (!o) return Refusal::LunarDateMissing;
  if (!InCompiledDays(o->day)) return Refusal::YearOutOfRange;
  return *o;
}

std::string FallsOnName(const AnniversaryOccurrence& o) {
  const Result<Sexagenary> year = YearNameOf(o.fallsInLunarYear);
  return (year ? year->name + "年" : std::string()) + ToString(o.fallsOn);
}

std::string MoveNote(const Anniversary& a, const AnniversaryOccurrence& o) {
  std::string note;
  if (o.toOrdinaryMonth) {
    note = a.rule().ordinaryMonthAlways ? "閏月按平月計" : "該年沒有" + PlainLunarMonthName(LeapCodeOf(a.month()));
  }
  if (o.to29th || o.toNextDay) {
    if (!note.empty()) note += "，";
    // The month the 三十 was looked for in.
    const bool leapMonth = a.leap() && !o.toOrdinaryMonth;
    note += PlainLunarMonthName(leapMonth ? LeapCodeOf(a.month()) : a.month()) + "只有二十九天，" +
            (o.toNextDay ? "順延至翌日" : "改為廿九");
  }
  return note;
}

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
