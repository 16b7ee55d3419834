#pragma once
// The values all windows of Tavoliw share, one instance for the whole run.
#include <string>

#include "almanac/year_almanac.h"
#include "almanac/year_range.h"

namespace tavoli {

inline constexpr const char* VersionText = "中文視窗九五 1.3.2 版";
inline constexpr const char* ReleaseDateText = "一九九八年十二月二十日";
inline constexpr int FirstDesktopYear = FirstAlmanacYear;
inline constexpr int LastDesktopYear = 4000;

struct DesktopValues {
  // Astronomical numbering; written by the start window and the year-stepping commands.
  int selectedYear = 0;
  // Mirrors the start window's check box; read when the report files are written.
  bool showSexagenaryDays = false;
  // The year last compiled, which every window reads.
  YearAlmanac almanac;
  // Whether Almanac is whole and taken up and its report files are meant to be there (not while a
  // year is compiled, nor after its files were deleted): only then may a window that misses one
  // have them written again.
  bool reportFilesMeant = false;
};

}  // namespace tavoli
