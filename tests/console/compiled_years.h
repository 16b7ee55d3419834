#pragma once
// Compiled years for the console tests, each compiled once per test program.
#include <map>

#include "almanac/year_almanac.h"

namespace tavoli::testing {

inline const YearAlmanac& CompiledYear(int year) {
  static std::map<int, YearAlmanac> compiled;
  auto found = compiled.find(year);
  if (found == compiled.end()) {
    YearAlmanac almanac;
    almanac.SelectedYear = year;
    CompileYear(almanac);
    found = compiled.emplace(year, almanac).first;
  }
  return found->second;
}

}  // namespace tavoli::testing
