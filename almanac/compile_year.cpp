#include "almanac/compile_year.h"

#include <algorithm>
#include <cmath>

#include "almanac/compile_year_instants.h"
#include "almanac/compile_year_numbering.h"
#include "almanac/sexagenary_cycle.h"
#include "almanac/gregorian_calendar.h"
#include "almanac/lunar_year.h"
#include "core/delta_t.h"
#include "core/earth_apsides.h"
#include "core/julian_day.h"
#include "core/month_code.h"
#include "core/moon_phase.h"

namespace tavoli::internal {

namespace {

constexpr int TermsPerPass = TermCapacity - 1;  // 32 steps of progress per pass

int EstimatedLunation(int year) { return static_cast<int>(Round((Real(year) - 2000) * 12.3685L)); }

JD DayOfInstant(JD jde, Real deltaT) { return DayStartJD(HKTFromTD(jde, deltaT)); }

// Term l of the record for `year`: the previous 冬至, the year's 24 terms, the next year's first 8.
JD RecordTerm(SharedInstants& instants, int year, int l, const Progress& stop) {
  if (l == 0) return instants.Term(24, year - 1, stop);
  if (l <= 24) return instants.Term(l, year, stop);
  return instants.Term(l - 24, year + 1, stop);
}

// The Earth's aphelion or perihelion of `year`, with the TD - UT of its own instant. A first
// result outside the year is searched again once from the neighbouring year and then stands.
template <class Event>
void FindApsis(int year, Real offset, Event event, JD& day, JD& td) {
  auto find = [&](int p) {
    const Real k = Round((Real(p) - 2000.01L) * 0.99997L) + offset;
    td = event(k);
    day = DayOfInstant(td, DeltaT(td));
  };
  find(year);
  if (day < DateToJD(year, 1, 1)) {
    find(year + 1);
  } else if (day > DateToJD(year, 12, 31)) {
    find(year - 1);
  }
}

class PassOutsideDays : public OutsideLunationDays {
 public:
  PassOutsideDays(SharedInstants& instants, int year, int firstLunation, Real deltaT, const Progress& stop)
      : instants_(instants), year_(year), firstLunation_(firstLunation), deltaT_(deltaT), stop_(stop) {}
  std::optional<JD> NextWinterSolsticeDay() override {
    const JD td = instants_.Term(24, year_ + 1, stop_);
    if (std::isnan(td)) return std::nullopt;
    return DayOfInstant(td, deltaT_);
  }
  JD LaterNewMoonDay(int lunation) override {
    return DayOfInstant(instants_.Phase(firstLunation_ + lunation, NewMoon), deltaT_);
  }

 private:
  SharedInstants& instants_;
  int year_;
  int firstLunation_;
  Real deltaT_;
  const Progress& stop_;
};

void Report(const CompileProgress& progress, int pass, int term) {
  progress.Report(static_cast<int>(Round(Real(pass * TermsPerPass + term) * 100 / 64)));
}

std::optional<int> RunPass(YearAlmanac& almanac, int year, int pass, SharedInstants& instants,
                           const CompileProgress& progress) {
  const JD yearStart = DateToJD(year, 1, 1);
  const JD nextYearStart = DateToJD(year + 1, 1, 1);

  // Lunation 0: the last new moon whose day lies before 1 January. Its TD - UT serves the pass.
  int k = EstimatedLunation(year) + 1;
  JD newMoon = 0;
  do {
    --k;
    newMoon = instants.Phase(k, NewMoon);
  } while (DayOfInstant(newMoon, DeltaT(newMoon)) >= yearStart);
  const Real passDeltaT = DeltaT(newMoon);

  // Lunations up to the first that opens in the next year (N), then three more.
  int last = LunationCapacity - 1;
  for (int i = 0; i < LunationCapacity && i <= last + 1; ++i) {
    for (int p = 0; p < 4; ++p) {
      almanac.phaseTD[p][i] = instants.Phase(k + i, p);
      almanac.phaseHKT[p][i] = HKTFromTD(almanac.phaseTD[p][i], passDeltaT);
    }
    almanac.newMoonDay[i] = DayStartJD(almanac.phaseHKT[0][i]);
    if (last == LunationCapacity - 1 && almanac.newMoonDay[i] >= nextYearStart) last = i + 2;
  }
  // N is at most 14 for real data; the clamp only keeps the arrays' bounds beyond doubt.
  almanac.lastLunation = std::min(last, MonthCapacity - 1);
  last = almanac.lastLunation;

  std::array<JD, TermCapacity> termDay{};
  for (int l = 0; l < TermCapacity; ++l) {
    const JD td = RecordTerm(instants, year, l, progress);
    if (std::isnan(td)) return std::nullopt;
    almanac.termTD[l] = td;
    almanac.termHKT[l] = HKTFromTD(td, passDeltaT);
    termDay[l] = DayStartJD(almanac.termHKT[l]);
    Report(progress, pass, l);
  }

  FindApsis(year, 0.5L, EarthAphelionJD, almanac.aphelionDay, almanac.aphelionTD);
  FindApsis(year, 0.0L, EarthPerihelionJD, almanac.perihelionDay, almanac.perihelionTD);

  PassOutsideDays outside(instants, year, k, passDeltaT, progress);
  if (!NumberLunations(almanac, termDay, outside)) return std::nullopt;

  for (int i = 0; i <= last; ++i) {
    almanac.monthLength[i] = static_cast<int>(Round(almanac.newMoonDay[i + 1] - almanac.newMoonDay[i]));
  }

  int leap = 0;
  almanac.lunarYearDays = 0;
  const int first = LunarYearFirstOf(almanac);
  const int end = LunarYearLastOf(almanac);
  if (first >= 0 && end >= first) {
    for (int i = first; i <= end; ++i) {
      almanac.lunarYearDays += almanac.monthLength[i];
      if (IsLeapMonthCode(almanac.monthCode[i])) leap = MonthOfCode(almanac.monthCode[i]);
    }
  }
  almanac.leapMonth = leap;
  return leap;
}

// Both passes ask for the terms of the years year - 2 .. year + 1 and for the lunations from
// December two years back on.
SharedInstants InstantsFor(int year) { return SharedInstants(year - 2, EstimatedLunation(year - 1) - 4); }

}  // namespace

std::optional<int> ComputeYearPass(YearAlmanac& almanac, int year, int pass, const CompileProgress& progress) {
  // A pass alone shares nothing; the window of the compilation whose first pass it would be fits.
  SharedInstants instants = InstantsFor(year + 1);
  return RunPass(almanac, year, pass, instants, progress);
}

bool CompileYear(YearAlmanac& almanac, const CompileProgress& progress) {
  const int year = almanac.selectedYear;
  SharedInstants instants = InstantsFor(year);
  if (!RunPass(almanac, year - 1, 0, instants, progress)) return false;
  const std::optional<int> leap = RunPass(almanac, year, 1, instants, progress);
  if (!leap) return false;
  almanac.leapMonth = *leap;
  almanac.isLeapYear = IsGregorianLeapYear(year);
  // 1984 is a 甲子 year.
  almanac.yearStem = WrapStem(year - 1984);
  almanac.yearBranch = WrapBranch(year - 1984);
  return true;
}

}  // namespace tavoli::internal
