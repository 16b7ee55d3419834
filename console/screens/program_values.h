#pragma once
// The values Tavolid keeps for its whole run; one instance, owned by RunTavolid.
#include <string>

#include "almanac/year_almanac.h"
#include "almanac/year_range.h"

namespace tavoli {

struct ProgramValues {
  // almanac.selectedYear is the program's selectedYear: the year compiled and shown.
  YearAlmanac almanac;
  // The year of the system date, read once at the start.
  int systemYear = 0;
  // What was last typed at the year prompt.
  std::string yearText;
  // The year screen stepped selectedYear: the next start screen shows it instead of asking.
  bool yearStepped = false;
  // The key last read at the year screen.
  int menuKey = 0;
};

}  // namespace tavoli
