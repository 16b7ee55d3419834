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
};

// Compiles year FirstYear..LastYear (the caller checks the range).
std::shared_ptr<const Year::Data> CompileYearData(int gregorianYear);
// The library's form of a converted day of the record, with its term and its holidays when it
// lies in the Gregorian year.
LunarDay ShownLunarDay(const Year::Data& data, const ConvertedDate& converted);
// The compiled record of a year, for the library's other writers (iCalendar).
const Year::Data& DataOf(const Year& year);

}  // namespace tavoli
