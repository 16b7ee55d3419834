#pragma once
// What a Year holds: the almanac's compiled record and the values read from it once.
#include <memory>
#include <string>
#include <vector>

#include "almanac/converted_date.h"
#include "almanac/year_almanac.h"
#include "tavoli/year.h"

namespace tavoli {

struct Year::Data {
  YearAlmanac almanac;
  bool gregorianLeap = false;
  LunarYearFacts lunarYear;
  std::vector<LunarMonth> months;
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
// The day `day` of the Gregorian year (refused with GregorianDateMissing when it lies in another).
Result<LunarDay> ShownLunarDay(const Year::Data& data, std::chrono::sys_days day);
// The civil year (Julian before 1582-10-15) of a day for which HasCivilDate holds.
int CivilYearOf(std::chrono::sys_days day);
// The compiled record of a year, for the library's writers of whole texts (such as iCalendar),
// which take DataOf(year).almanac to the almanac's own writer.
const Year::Data& DataOf(const Year& year);

}  // namespace tavoli
