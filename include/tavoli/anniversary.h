#pragma once
// Lunar anniversaries: birthdays, memorial days and temple festivals kept by the lunar calendar,
// and the Gregorian days on which they fall year by year.
//
// The rule, decided once for every front end:
// - A day 30 (三十) in a year whose month of that number has 29 days falls on its 29th (廿九), as is
//   the custom; with AnniversaryRule::thirtiethToNextDay it falls on the next day instead, the
//   初一 of the month after (of the next lunar year for a 十二月三十).
// - A date in a leap month (閏月) falls in that leap month in the lunar years that have it, and in
//   the ordinary month of the same number in the others, as is the custom; with
//   AnniversaryRule::ordinaryMonthAlways it falls in the ordinary month every year.
// - A date in an ordinary month falls in that month, never in the leap month that follows it.
// - Occurrences are listed by Gregorian day, over a window of days, each with the lunar year it
//   belongs to: a 十二月 birthday that falls in January belongs to the lunar year before.
// Every lunar year holds exactly one occurrence of every anniversary, and the lunar date it falls
// on is the one Calendar::ToLunar gives for its day.
//
// Nothing here keeps state; with a shared Calendar any number of threads may call these at once.
#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tavoli/calendar.h"
#include "tavoli/dates.h"
#include "tavoli/export.h"
#include "tavoli/result.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

// How the rule places a date that a lunar year lacks; the default is the custom.
struct AnniversaryRule {
  bool thirtiethToNextDay = false;   // a 三十 of a 29-day month on the next day, not on its 廿九
  bool ordinaryMonthAlways = false;  // a leap-month date in the ordinary month every year
  bool operator==(const AnniversaryRule&) const = default;
};

// A lunar date kept every year, with its rule: always a month 1..12 and a day 1..30, leap or not.
class Anniversary {
 public:
  Anniversary() = default;  // 正月初一
  // Month 1..12, day 1..30, leap or not, is an anniversary (a leap month a year lacks, and a 三十
  // a month lacks, fall by the rule); anything else is refused with LunarDateMissing.
  TAVOLI_API static Result<Anniversary> Of(LunarDate date, AnniversaryRule rule = {});
  // The lunar date of a Gregorian day, such as a birth date: 24 June 1998 gives 閏五月初一.
  // Refuses a day outside the years FirstYear..LastYear with YearOutOfRange.
  TAVOLI_API static Result<Anniversary> OfDay(const Calendar& calendar, std::chrono::sys_days day,
                                              AnniversaryRule rule = {});

  const LunarDate& date() const { return date_; }
  int month() const { return date_.month; }
  int day() const { return date_.day; }
  bool leap() const { return date_.leap; }
  const AnniversaryRule& rule() const { return rule_; }
  // The same date under another rule.
  Anniversary WithRule(AnniversaryRule rule) const {
    Anniversary other = *this;
    other.rule_ = rule;
    return other;
  }
  // "閏五月初一", "八月十五", "十二月三十": ToString(date()).
  TAVOLI_API std::string name() const;
  bool operator==(const Anniversary&) const = default;

 private:
  Anniversary(LunarDate date, AnniversaryRule rule) : date_(date), rule_(rule) {}
  LunarDate date_{1, false, 1};
  AnniversaryRule rule_;
};

// One year's day of an anniversary.
struct AnniversaryOccurrence {
  std::chrono::sys_days day;
  CivilDate date;         // Julian before 1582-10-15
  int lunarYear = 0;      // the Gregorian year in which the lunar year it belongs to begins
  Sexagenary lunarYearName;
  // The lunar date it falls on: the anniversary's own, or the one the rule gives. A 十二月三十
  // moved to the next day falls on 正月初一 of the next lunar year, yet belongs to `lunarYear`.
  LunarDate fallsOn;
  int fallsInLunarYear = 0;  // lunarYear, or the next one for that 正月初一
  // How the rule moved it; all false when it falls on the anniversary's own date.
  bool toOrdinaryMonth = false;  // a leap-month date in the ordinary month of its number
  bool to29th = false;           // a 三十 on the 廿九 of a 29-day month
  bool toNextDay = false;        // a 三十 on the day after the 廿九 of a 29-day month
  bool moved() const { return toOrdinaryMonth || to29th || toNextDay; }
  bool operator==(const AnniversaryOccurrence&) const = default;
};

// The occurrences on the days first..last (both included; none when last < first), in order of
// day. Refuses a window reaching outside the years FirstYear..LastYear with YearOutOfRange.
TAVOLI_API Result<std::vector<AnniversaryOccurrence>> OccurrencesOf(const Calendar& calendar, const Anniversary& anniversary,
                                                                    std::chrono::sys_days first, std::chrono::sys_days last);
// The same for many anniversaries over one window, each year read from the calendar once: element
// i holds the occurrences of anniversaries[i]. A hundred anniversaries over a hundred years the
// calendar keeps take about a fifth of a millisecond.
TAVOLI_API Result<std::vector<std::vector<AnniversaryOccurrence>>> OccurrencesOf(
    const Calendar& calendar, std::span<const Anniversary> anniversaries, std::chrono::sys_days first,
    std::chrono::sys_days last);
// The occurrences in the civil years firstYear..lastYear (1 January to 31 December).
TAVOLI_API Result<std::vector<AnniversaryOccurrence>> OccurrencesInYears(const Calendar& calendar,
                                                                         const Anniversary& anniversary,
                                                                         int firstYear, int lastYear);
// The occurrence that belongs to the lunar year beginning in `lunarYear`; refuses a year outside
// FirstYear..LastYear, and one whose occurrence falls after the last day of LastYear, with
// YearOutOfRange.
TAVOLI_API Result<AnniversaryOccurrence> OccurrenceInLunarYear(const Calendar& calendar, const Anniversary& anniversary,
                                                               int lunarYear);

// The lunar date an occurrence falls on, with its year's name: "丁未年五月初一".
TAVOLI_API std::string FallsOnName(const AnniversaryOccurrence& occurrence);
// Why the rule moved an occurrence of `anniversary`: empty when it did not, else "該年沒有閏五月"
// or "閏月按平月計", "五月只有二十九天，改為廿九" or "五月只有二十九天，順延至翌日", or one of
// the first two and one of the last two joined by "，".
TAVOLI_API std::string MoveNote(const Anniversary& anniversary, const AnniversaryOccurrence& occurrence);

// An anniversary with the name a calendar shows for it.
struct NamedAnniversary {
  std::string name;  // UTF-8
  Anniversary anniversary;
  bool operator==(const NamedAnniversary&) const = default;
};

// "NAME:MONTH:DAY" or "NAME:MONTH:DAY:leap" (媽媽生日:8:15, 祖母忌日:5:1:leap), as the command and
// the feeds take it: the name is everything before the last two (or three) fields and may hold
// colons; blanks around the fields are dropped. Refuses another shape with
// AnniversaryEntryMalformed, a name that is empty or not UTF-8 with AnniversaryNameInvalid, a
// month outside 1..12 or a day outside 1..30 with LunarDateMissing.
TAVOLI_API Result<NamedAnniversary> ParseNamedAnniversary(std::string_view entry, AnniversaryRule rule = {});

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
