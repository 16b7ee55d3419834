#pragma once
// What a Year holds: the almanac's compiled record and the values read from it once.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "almanac/converted_date.h"
#include "almanac/year_almanac.h"
#include "tavoli/year.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

struct Year::Data {
  YearAlmanac almanac;
  bool gregorianLeap = false;
  std::string eraYearName;
  LunarYearFacts lunarYear;
  std::vector<LunarMonth> months;
  std::vector<std::string> monthSizeNames;
  std::vector<LunationPhases> phases;
  std::vector<MoonPhase> phasesOfYear;
  std::vector<SolarTerm> terms;
  std::vector<SolarTerm> recordTerms;
  std::vector<JD> recordTermDays;  // the Hong Kong day of each of recordTerms
  Instant perihelion;
  Instant aphelion;
  long double tdMinusUtSeconds = 0;
  std::string tdMinusUtText;
  std::vector<Observance> holidays;
  std::vector<Observance> festivals;
  YearNotes notes;
  // Every day of the Gregorian year as the solar-to-lunar conversion gives it, from 1 January on.
  std::chrono::sys_days firstDay;
  std::vector<ConvertedDate> daysOfYear;
};

// Compiles year FirstYear..LastYear (the caller checks the range).
std::shared_ptr<const Year::Data> CompileYearData(int gregorianYear);
// The library's form of a converted day of the record, with its term and its holidays when it
// lies in the Gregorian year.
LunarDay ShownLunarDay(const Year::Data& data, const ConvertedDate& converted);
// Whether the day lies in the Gregorian year.
bool HoldsDay(const Year::Data& data, std::chrono::sys_days day);
// The day `day` of the Gregorian year (refused with DayOutsideYear when it lies in another).
Result<LunarDay> ShownLunarDay(const Year::Data& data, std::chrono::sys_days day);
// A day of the record's months outside the Gregorian year, described by the record (no holidays);
// none when the months do not reach it.
std::optional<LunarDay> ShownRecordDay(const Year::Data& data, std::chrono::sys_days day);
// For a day of the Gregorian year: the month's stem and branch from the sectional terms, and the
// term on or after, on or before it.
Sexagenary SexagenaryMonthOfDay(const Year::Data& data, std::chrono::sys_days day);
SolarTerm TermOnOrAfterDay(const Year::Data& data, std::chrono::sys_days day);
SolarTerm TermOnOrBeforeDay(const Year::Data& data, std::chrono::sys_days day);
// The civil year (Julian before 1582-10-15) of a day for which HasCivilDate holds.
int CivilYearOf(std::chrono::sys_days day);
// The compiled record of a year, for the library's writers of whole texts (such as iCalendar),
// which take DataOf(year).almanac to the almanac's own writer.
const Year::Data& DataOf(const Year& year);

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
