#pragma once
// Instants that both passes of one compilation ask for (the terms of the year between them, the
// new moons they share), computed once. Each entry is exactly what the core returns for it.
#include <array>

#include "core/julian_day.h"
#include "core/sun.h"

namespace tavoli::internal {

class SharedInstants {
 public:
  // Holds the terms of the years firstYear..firstYear+3 and the phases of the lunations
  // firstLunation..firstLunation+LunationSlots-1; anything else is computed on each request.
  SharedInstants(int firstYear, int firstLunation);

  // SolarTermJD(term, year) for term 1..24; NaN when the stop check abandoned the search.
  JD Term(int term, int year, const Progress& stop);
  JD Phase(int lunation, int phase);

 private:
  static constexpr int YearSlots = 4;
  static constexpr int LunationSlots = 48;
  int firstYear_;
  int firstLunation_;
  std::array<JD, YearSlots * 24> terms_;
  std::array<std::array<JD, 4>, LunationSlots> phases_;
  SolarTermSearch termSearch_;
};

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
