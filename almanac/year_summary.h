#pragma once
// The summary of the compiled year: the main window's label texts, the list of the lunar months
// and the notes on the year.
#include <string>
#include <vector>

#include "almanac/text_format.h"
#include "almanac/year_almanac.h"

namespace tavoli {

// The texts of the main window's year labels (their object names beside each).
struct YearLabelTexts {
  std::string gregorianYear;      // syear: "公元 1998 年", "公元前 1 年"
  std::string lunarYear;          // lyear: "農曆戊寅年"
  std::string gregorianYearKind;  // lorf1: "（閏年）" or "（平年）" of the Gregorian year
  bool gregorianLeap = false;
  std::string gregorianYearDays;  // sno: "366 天." or "365 天."
  std::string lunarYearKind;      // lorf2: "（閏年）" or "（平年）" of the lunar year
  bool lunarLeap = false;         // IsLeapLunarYear
  std::string lunarYearDays;      // lno: "384 天."
  std::string perihelion;         // "4/1": day/month, no blanks
  std::string aphelion;
  std::string tdMinusUt;          // delt: "0 時 1 分 3 秒"
};

YearLabelTexts YearLabels(const YearAlmanac& almanac);

// TD - UT of selectedYear (taken at 1 July), in hours, minutes and seconds.
HoursMinutesSeconds YearDeltaT(const YearAlmanac& almanac);

// One line per lunation 0..lastLunation: "  十二月小 初一日:30/12/1997 星期二".
TextLines MonthListReport(const YearAlmanac& almanac);

// How many 立春 the lunar year beginning in selectedYear holds: 0, 1 or 2.
int SpringCount(const YearAlmanac& almanac);

// Day values of the 13ths of selectedYear that are Fridays.
std::vector<JD> FridaysThe13th(const YearAlmanac& almanac);
// Day values of the full moons (HKT) of selectedYear that are the second of their calendar month.
std::vector<JD> BlueMoonDays(const YearAlmanac& almanac);

// The spring note, the Fridays the 13th, the blue moons, Easter and 冬至.
TextLines YearNotesReport(const YearAlmanac& almanac);

}  // namespace tavoli
