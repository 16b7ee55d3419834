#include "library/year_data.h"

#include <cmath>

#include "almanac/compile_year.h"
#include "almanac/day_lookup.h"
#include "almanac/holidays.h"
#include "almanac/lunar_year.h"
#include "almanac/solar_to_lunar.h"
#include "almanac/text_format.h"
#include "almanac/year_phases.h"
#include "almanac/year_summary.h"
#include "core/calendar_names.h"
#include "core/delta_t.h"
#include "core/moon_phase.h"
#include "library/day_values.h"
#include "library/refusals.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN
namespace {

// Terms of the record: 0 the previous 冬至, 1..24 the year's, 25..32 the next year's.
SolarTerm RecordTerm(const YearAlmanac& almanac, int t) {
  SolarTerm term;
  term.number = t == 0 ? 24 : t <= 24 ? t : t - 24;
  term.year = t == 0 ? almanac.selectedYear - 1 : t <= 24 ? almanac.selectedYear : almanac.selectedYear + 1;
  term.name = TermName(term.number);
  term.instant = InstantOf(almanac.termHKT[t], almanac.termTD[t]);
  return term;
}

// Takes DeltaT at the apsis itself, whereas the record's phases and terms share one value for a
// whole pass.
Instant ApsisInstant(JD td) { return InstantOf(HKTFromTD(td, DeltaT(td)), td); }

std::vector<Observance> ObservancesOf(const std::vector<HolidayDay>& days, bool publicHoliday) {
  std::vector<Observance> list;
  for (const HolidayDay& h : days) list.push_back({h.name, SysDayOf(h.day), CivilOf(JDToDate(h.day)), publicHoliday});
  return list;
}

std::vector<std::chrono::sys_days> SysDaysOf(const std::vector<JD>& days) {
  std::vector<std::chrono::sys_days> list;
  for (JD day : days) list.push_back(SysDayOf(day));
  return list;
}

YearNotes NotesOf(const YearAlmanac& almanac) {
  YearNotes notes;
  notes.springCount = SpringCount(almanac);
  notes.fridaysThe13th = SysDaysOf(FridaysThe13th(almanac));
  notes.blueMoons = SysDaysOf(BlueMoonDays(almanac));
  notes.easter = SysDayOf(EasterJD(almanac.selectedYear));
  const CalendarDate solstice = JDToDateTime(almanac.termHKT[24]).date;
  notes.winterSolstice = SysDayOf(DateToJD(solstice.year, solstice.month, solstice.day));
  notes.lines = YearNotesReport(almanac);
  return notes;
}

// Every day of the year as SolarToLunar gives it, by counting from 1 January (converted the long
// way): the date, the weekday, the sexagenary day and the lunar day move on by one a day, the
// lunation at each new moon. The days hold no gap: 4 October 1582 is followed by the day value of
// 15 October.
std::vector<ConvertedDate> DaysOfYear(const YearAlmanac& almanac) {
  const int year = almanac.selectedYear;
  const ConvertedDate first = *SolarToLunar(almanac, 1, 1);
  std::vector<ConvertedDate> days;
  days.reserve(366);
  ConvertedDate d = first;
  ListedLunarDate& lunar = *d.lunar;
  // Days from 1 January to the new moon that opens the current lunation.
  const auto daysTo = [&](JD day) { return static_cast<int>(std::llround(day - first.day)); };
  int newMoonOffset = daysTo(almanac.newMoonDay[lunar.lunation]);
  int i = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= DaysInGregorianMonth(year, month); ++day) {
      if (!GregorianDateExists(year, month, day)) continue;
      d.day = first.day + i;
      d.date = {year, month, day};
      d.weekday = (first.weekday + i) % 7;
      d.dayName = {(first.dayName.stem + i) % 10, (first.dayName.branch + i) % 12};
      if (lunar.lunation < almanac.lastLunation && daysTo(almanac.newMoonDay[lunar.lunation + 1]) <= i) {
        ++lunar.lunation;
        lunar.monthCode = almanac.monthCode[lunar.lunation];
        lunar.year = LunarYearOfLunation(almanac, lunar.lunation);
        newMoonOffset = daysTo(almanac.newMoonDay[lunar.lunation]);
      }
      lunar.day = i - newMoonOffset + 1;
      days.push_back(d);
      ++i;
    }
  }
  return days;
}

}  // namespace

std::shared_ptr<const Year::Data> CompileYearData(int gregorianYear) {
  auto data = std::make_shared<Year::Data>();
  YearAlmanac& almanac = data->almanac;
  almanac.selectedYear = gregorianYear;
  CompileYear(almanac);

  data->gregorianLeap = almanac.isLeapYear;
  data->eraYearName = EraYearText(gregorianYear);
  data->lunarYear.name = SexagenaryOf({almanac.yearStem, almanac.yearBranch});
  data->lunarYear.days = almanac.lunarYearDays;
  data->lunarYear.leapMonth = almanac.leapMonth;
  data->lunarYear.leap = IsLeapLunarYear(almanac);

  for (int i = 0; i <= almanac.lastLunation; ++i) {
    const int code = almanac.monthCode[i];
    const LunarYearOf lunarYear = LunarYearOfLunation(almanac, i);
    data->months.push_back({SysDayOf(almanac.newMoonDay[i]), CivilOf(JDToDate(almanac.newMoonDay[i])), MonthOfCode(code),
                            IsLeapMonthCode(code), almanac.monthLength[i], PlainLunarMonthName(code),
                            SexagenaryOf(lunarYear.name), gregorianYear + static_cast<int>(lunarYear.place)});
    data->monthSizeNames.push_back(MonthSizeName(almanac.monthLength[i]));
    const auto phase = [&](int kind) { return InstantOf(almanac.phaseHKT[kind][i], almanac.phaseTD[kind][i]); };
    data->phases.push_back({phase(NewMoon), phase(FirstQuarter), phase(FullMoon), phase(LastQuarter)});
  }
  // The same instants as the lunations' phases above, in time order.
  for (const PhaseOfYear& p : PhasesOfYear(almanac)) {
    const LunationPhases& lunation = data->phases[p.lunation];
    const Instant* const ofKind[] = {&lunation.newMoon, &lunation.firstQuarter, &lunation.fullMoon, &lunation.lastQuarter};
    data->phasesOfYear.push_back({p.kind, PhaseName(p.kind), *ofKind[p.kind]});
  }
  for (int t = 0; t < TermCapacity; ++t) {
    data->recordTerms.push_back(RecordTerm(almanac, t));
    data->recordTermDays.push_back(DayStartJD(almanac.termHKT[t]));
  }
  data->terms.assign(data->recordTerms.begin() + 1, data->recordTerms.begin() + 25);

  data->perihelion = ApsisInstant(almanac.perihelionTD);
  data->aphelion = ApsisInstant(almanac.aphelionTD);
  data->tdMinusUtSeconds = DeltaT(DateToJD(gregorianYear, 7, 1)) * 86400.0L;
  data->tdMinusUtText = YearLabels(almanac).tdMinusUt;

  if (HasHolidayList(gregorianYear)) {
    data->holidays = ObservancesOf(PublicHolidays(almanac), true);
    data->festivals = ObservancesOf(Festivals(almanac), false);
  }
  data->notes = NotesOf(almanac);
  data->firstDay = SysDayOf(DateToJD(gregorianYear, 1, 1));
  data->daysOfYear = DaysOfYear(almanac);
  return data;
}

LunarDay ShownLunarDay(const Year::Data& data, const ConvertedDate& converted) {
  LunarDay shown;
  shown.day = SysDayOf(converted.day);
  shown.date = CivilOf(converted.date);
  shown.weekday = std::chrono::weekday{static_cast<unsigned>(converted.weekday)};
  shown.weekdayName = WeekdayName(converted.day);
  shown.dayName = SexagenaryOf(converted.dayName);
  if (converted.lunar) {
    const LunarMonth& month = data.months[converted.lunar->lunation];
    shown.lunarYear = month.lunarYear;
    shown.lunarYearBegins = month.lunarYearBegins;
    shown.month = month.number;
    shown.leap = month.leap;
    shown.dayOfMonth = converted.lunar->day;
    shown.monthName = month.name;
    shown.dayOfMonthName = LunarDayName(converted.lunar->day);
  }
  // Every term of the record falls on a day of its own: the first match is the only one.
  for (std::size_t t = 0; t < data.recordTermDays.size(); ++t) {
    if (data.recordTermDays[t] == converted.day) {
      shown.term = data.recordTerms[t];
      break;
    }
  }
  for (const auto* list : {&data.holidays, &data.festivals}) {
    for (const Observance& o : *list) {
      if (o.day == shown.day) shown.observances.push_back(o);
    }
  }
  return shown;
}

bool HoldsDay(const Year::Data& data, std::chrono::sys_days day) {
  // Compared before any subtraction, which the farthest days would overflow.
  const std::chrono::sys_days lastDay = data.firstDay + std::chrono::days{data.daysOfYear.size() - 1};
  return day >= data.firstDay && day <= lastDay;
}

Result<LunarDay> ShownLunarDay(const Year::Data& data, std::chrono::sys_days day) {
  if (!HoldsDay(data, day)) return Refusal::DayOutsideYear;
  return ShownLunarDay(data, data.daysOfYear[(day - data.firstDay).count()]);
}

std::optional<LunarDay> ShownRecordDay(const Year::Data& data, std::chrono::sys_days day) {
  if (!HasCivilDate(day)) return std::nullopt;
  const JD dayValue = DayValueOf(day);
  const std::optional<LunarMonthOfDay> month = FindLunarMonthOf(data.almanac, dayValue);
  if (!month) return std::nullopt;
  return ShownLunarDay(data, DescribeDayOfLunation(data.almanac, dayValue, month->lunation, month->day));
}

Sexagenary SexagenaryMonthOfDay(const Year::Data& data, std::chrono::sys_days day) {
  const JD dayValue = DayValueOf(day);
  const int year = data.almanac.selectedYear;
  // Months counted from 小寒 of year 0 (0: its 丑 month, 1: the 寅 month 立春 opens, ...); the
  // days before 小寒 lie in the 子 month that 大雪 of the year before opened.
  int months = (year - 1) * 12 + 11;
  for (std::size_t t = 1; t < data.recordTerms.size(); t += 2) {
    if (data.recordTermDays[t] > dayValue) break;
    const SolarTerm& term = data.recordTerms[t];
    months = term.year * 12 + (term.number - 1) / 2;
  }
  // 1984, a 甲子 year: its 小寒 month is 乙丑, cycle index 1.
  constexpr int MonthsTo1984 = 1984 * 12;
  const int index = ((months - MonthsTo1984 + 1) % 60 + 60) % 60;
  return SexagenaryOf({index % 10, index % 12});
}

SolarTerm TermOnOrAfterDay(const Year::Data& data, std::chrono::sys_days day) {
  const JD dayValue = DayValueOf(day);
  // The record reaches from the 冬至 before the year to 穀雨 after it: some term is on or after.
  for (std::size_t t = 0; t < data.recordTerms.size(); ++t) {
    if (data.recordTermDays[t] >= dayValue) return data.recordTerms[t];
  }
  return data.recordTerms.back();
}

SolarTerm TermOnOrBeforeDay(const Year::Data& data, std::chrono::sys_days day) {
  const JD dayValue = DayValueOf(day);
  for (std::size_t t = data.recordTerms.size(); t-- > 0;) {
    if (data.recordTermDays[t] <= dayValue) return data.recordTerms[t];
  }
  return data.recordTerms.front();
}

int CivilYearOf(std::chrono::sys_days day) {
  // From 1583 on the civil calendar is the Gregorian one that std::chrono counts.
  constexpr std::chrono::sys_days FirstWholeGregorianYear{std::chrono::year{1583} / 1 / 1};
  if (day >= FirstWholeGregorianYear) return static_cast<int>(std::chrono::year_month_day{day}.year());
  // std::chrono carries the Gregorian rules back before 1582: it would put 31 December 1500 of the
  // Julian calendar in January 1501.
  return JDToDate(DayValueOf(day)).year;
}

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
