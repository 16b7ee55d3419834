/*
 * Presents one compiled Gregorian year as an immutable value over shared data. The accessors hand
 * out parts prepared when the year was compiled. The date queries search the almanac or the list
 * of days and pass each match through ShownLunarDay, which adds names, terms and observances. Days
 * or dates that the year does not hold are refused.
 */
#include "tavoli/year.h"

#include "almanac/sexagenary_day.h"
#include "almanac/gregorian_calendar.h"
#include "almanac/lunar_to_solar.h"
#include "almanac/solar_to_lunar.h"
#include "core/month_code.h"
#include "library/day_values.h"
#include "library/refusals.h"
#include "library/year_data.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

Year::Year(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

// The reference is good only as long as something still shares the data, such as the Year passed
// in.
const Year::Data& DataOf(const Year& year) { return *year.data_; }

Result<Year> Year::Compile(int gregorianYear) {
  if (!InCompiledRange(gregorianYear)) return Refusal::YearOutOfRange;
  // Compiles afresh on every call; Calendar::YearOf is the way that reuses kept years.
  return Year(CompileYearData(gregorianYear));
}

int Year::gregorianYear() const { return data_->almanac.selectedYear; }
bool Year::gregorianLeap() const { return data_->gregorianLeap; }
// This and the accessors below that return references point into the shared data, so the
// references must not outlive its last owner.
const std::string& Year::eraYearName() const& { return data_->eraYearName; }
const LunarYearFacts& Year::lunarYear() const& { return data_->lunarYear; }
const std::vector<LunarMonth>& Year::months() const& { return data_->months; }
const std::vector<std::string>& Year::monthSizeNames() const& { return data_->monthSizeNames; }
const std::vector<LunationPhases>& Year::phases() const& { return data_->phases; }
const std::vector<SolarTerm>& Year::terms() const& { return data_->terms; }
const std::vector<SolarTerm>& Year::recordTerms() const& { return data_->recordTerms; }
const Instant& Year::perihelion() const& { return data_->perihelion; }
const Instant& Year::aphelion() const& { return data_->aphelion; }
const std::vector<MoonPhase>& Year::phasesOfYear() const& { return data_->phasesOfYear; }
std::chrono::duration<long double> Year::tdMinusUt() const {
  return std::chrono::duration<long double>{data_->tdMinusUtSeconds};
}
const std::string& Year::tdMinusUtText() const& { return data_->tdMinusUtText; }
const std::vector<Observance>& Year::holidays() const& { return data_->holidays; }
const std::vector<Observance>& Year::festivals() const& { return data_->festivals; }
const YearNotes& Year::notes() const& { return data_->notes; }

Result<LunarDay> Year::ToLunar(std::chrono::sys_days day) const { return ShownLunarDay(*data_, day); }

Result<LunarDay> Year::ToLunar(int month, int day) const {
  const Result<ConvertedDate> converted = SolarToLunar(data_->almanac, month, day);
  if (!converted) return converted.refusal();
  return ShownLunarDay(*data_, *converted);
}

Result<std::vector<LunarDay>> Year::FromLunar(LunarDate date) const {
  // Bound by position, so the names must follow the order in which LunarDate declares its members.
  const auto [month, leap, day] = date;
  if (month < 1 || month > 12) return Refusal::LunarDateMissing;
  const int code = leap ? LeapCodeOf(month) : month;
  std::vector<LunarDay> found;
  // The first match, then the continuation from the month after it, until none is left.
  for (int from = 0;;) {
    const Result<ConvertedDate> converted = LunarToSolar(data_->almanac, code, day, from);
    // A refusal here only means that no further match exists; whether there was one at all is
    // decided after the loop.
    if (!converted) break;
    found.push_back(ShownLunarDay(*data_, *converted));
    // Starting past the matched lunation makes each turn advance: a match in lunation 0 continues
    // from 1, and a later month with the same code can still be found.
    from = converted->lunar->lunation + 1;
  }
  if (found.empty()) return Refusal::LunarDateMissing;
  return found;
}

Result<LunarDay> Year::DayOfLunarYear(LunarDate date) const {
  const Result<std::vector<LunarDay>> found = FromLunar(date);
  if (!found) return found.refusal();
  for (const LunarDay& d : *found) {
    // The record also holds months of neighbouring lunar years. Names repeat only after 60 years,
    // so comparing them is enough to tell these apart.
    if (d.lunarYear == lunarYear().name) return d;
  }
  return Refusal::LunarDateMissing;
}

Result<std::vector<LunarDay>> Year::DaysOfMonth(int month) const {
  if (month < 1 || month > 12) return Refusal::GregorianDateMissing;
  const int year = gregorianYear();
  std::vector<LunarDay> days;
  for (int d = 1; d <= DaysInGregorianMonth(year, month); ++d) {
    // In October 1582 the 5th to the 14th are skipped, so the position in the list is not always
    // the day of the month less one.
    if (!GregorianDateExists(year, month, d)) continue;
    // Dereferenced unchecked, as the date was just found to exist in this year.
    days.push_back(*ToLunar(month, d));
  }
  return days;
}

Result<std::vector<LunarDay>> Year::DaysNamed(int stem, int branch) const {
  const Result<std::vector<ConvertedDate>> found =
      SexagenaryDatesOfYear(data_->almanac, gregorianYear(), stem, branch);
  if (!found) return found.refusal();
  std::vector<LunarDay> days;
  for (const ConvertedDate& converted : *found) days.push_back(ShownLunarDay(*data_, converted));
  return days;
}

Result<Sexagenary> Year::SexagenaryMonthOf(std::chrono::sys_days day) const {
  // SexagenaryMonthOfDay makes no range check and would give a month for a day outside the year
  // too, so the day is tested here.
  if (!HoldsDay(*data_, day)) return Refusal::DayOutsideYear;
  return SexagenaryMonthOfDay(*data_, day);
}

Result<SolarTerm> Year::TermOnOrAfter(std::chrono::sys_days day) const {
  if (!HoldsDay(*data_, day)) return Refusal::DayOutsideYear;
  // The term may belong to the next year: the record runs on past December.
  return TermOnOrAfterDay(*data_, day);
}

Result<SolarTerm> Year::TermOnOrBefore(std::chrono::sys_days day) const {
  // Without this check, a day before the whole record would get the record's first term, which
  // comes after it.
  if (!HoldsDay(*data_, day)) return Refusal::DayOutsideYear;
  return TermOnOrBeforeDay(*data_, day);
}

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
