#pragma once
// Building blocks of every fixed-width text of the almanac: numbers right-aligned with blanks,
// texts padded to a width counted in Big5 bytes (ASCII 1, any other character 2), date and time
// cells and the 公元 / 公元前 year forms. Texts are UTF-8; lines carry no line end.
#include <string>
#include <string_view>
#include <vector>

#include "core/julian_day.h"

namespace tavoli::internal {

using TextLines = std::vector<std::string>;

std::string Blanks(int count);
// piece written count times (none for count <= 0).
std::string Repeat(std::string_view piece, int count);

// n in decimal ("-" in front of negatives) with blanks in front up to width bytes. A number
// longer than width takes its own width; width 0 gives as many digits as the number has.
std::string RightAligned(long long n, int width);
// As many digits as the number has.
std::string IntText(long long n);
// n with zeros in front up to width characters, "-" before them for a negative n, as printf's
// "%0*lld" writes it: ZeroPadded(624, 4) = "0624". The almanac's, the library's and the console's
// zero-padded numbers are all this; the command takes them from the library's texts.
std::string ZeroPadded(long long n, int width);

// utf8 followed by blanks up to width Big5 bytes; a text already as wide or wider is left whole.
std::string PadToWidth(std::string_view utf8, int width);
// Blanks in front of utf8 up to width Big5 bytes.
std::string PadLeftToWidth(std::string_view utf8, int width);
// utf8 without its leading ASCII blanks.
std::string TrimLeadingBlanks(std::string_view utf8);
// The last character (one UTF-8 sequence) of utf8, "" for an empty text.
std::string LastCharacter(std::string_view utf8);

// The two halves of the 公元 year forms: "公元" and the year for year >= 1, "公元前" and 1 - year for
// year <= 0 (0 is 1 BC).
std::string EraName(int year);
long long EraYearNumber(int year);
// EraName, a blank and EraYearNumber right-aligned in adWidth or bcWidth (0: as many digits as it
// has). EraYearText(1998) = "公元 1998", EraYearText(0) = "公元前 1", EraYearText(-1, 4, 4) = "公元前    2".
std::string EraYearText(int year, int adWidth = 0, int bcWidth = 0);
// The same year in Latin letters: "AD " and the year, or 1 - year and " BC", right-aligned in
// adWidth or bcWidth. AdBcYearText(1998) = "AD 1998", AdBcYearText(-103, 4, 4) = " 104 BC".
std::string AdBcYearText(int year, int adWidth = 0, int bcWidth = 0);

// day right-aligned in 2, "/", month right-aligned in 2: " 5/ 1".
std::string DayMonthText(int day, int month);
std::string DayMonthText(const CalendarDate& date);
// DayMonthText, "/", year right-aligned in yearWidth: "30/12/1997", or "30/12/97" when the caller
// passes the year's last two digits.
std::string DateText(int day, int month, long long year, int yearWidth);
std::string DateText(const CalendarDate& date, int yearWidth);
// hour right-aligned in 2, ":", minute right-aligned in 2, blanks and not zeros: "14: 5", " 0:56".
std::string TimeText(int hour, int minute);
// The minutes of JDToDateTime, which are cut and never rounded.
std::string TimeText(const CalendarDateTime& instant);
// TimeText, ":", the whole seconds (cut, 0..59) right-aligned in 2: "13:19:12", " 6: 6:30".
std::string TimeWithSecondsText(const CalendarDateTime& instant);

// The first count lines of lines; lines past its end are empty ones.
TextLines FirstLines(const TextLines& lines, int count);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
