#pragma once
// The whole-year text: the year's headings, the month list, the phase and term tables, the twelve
// Gregorian month calendars and (in a year with a holiday list) the holidays, for a text file or
// for the printer.
#include <string>

#include "almanac/text_file.h"
#include "almanac/text_format.h"
#include "almanac/year_almanac.h"

namespace tavoli::internal {

// The two variants differ only in the two heading lines: full-width parentheses without a blank
// for the file, ASCII parentheses with blanks for the printer.
enum class WholeYearVariant { File, Printer };

// The lunar heading line: "農曆 戊寅 年 (閏  五月) 共有 384 天." (the file's form without the blank
// before "共有" and with full-width parentheses around "平年").
std::string LunarYearHeading(const YearAlmanac& almanac, WholeYearVariant variant);
// What follows the year in the Gregorian heading: " (閏年) 共有 366 天." or "（平年）共有 365 天.".
std::string GregorianYearLengthText(const YearAlmanac& almanac, WholeYearVariant variant);

// showSexagenaryDays as for the report files, whose month calendars the text repeats.
TextLines WholeYearText(const YearAlmanac& almanac, WholeYearVariant variant, bool showSexagenaryDays);

// Writes WholeYearText(File) to path as Big5 with CR LF; an existing file is replaced only once
// the new one is written whole.
FileOutcome<> WriteWholeYearFile(const std::string& path, const YearAlmanac& almanac, bool showSexagenaryDays);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
