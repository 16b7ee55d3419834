#pragma once
// The fixed texts of the Chinese calendar, as UTF-8. Their width is their Big5 byte count.
#include <string>
#include <string_view>

#include "core/julian_day.h"
#include "core/utf8.h"  // TextWidth

namespace tavoli::internal {

// n 1..24; 25..48 name the same terms of the next year; anything else gives "".
std::string TermName(int n);
// code 1..12, plus 100 for a leap month: prefix ("閏" or two blanks) and the six-byte month text.
std::string LunarMonthName(int code);
// LunarMonthName without its blanks: "閏五月", "正月".
std::string PlainLunarMonthName(int code);
std::string GregorianMonthName(int month);
std::string LunarDayName(int day);
// i -10..19 accepted.
std::string StemName(int i);
// i -12..23 accepted.
std::string BranchName(int i);
// The 生肖 of branch 0..11 (子 鼠 .. 亥 豬); anything else gives "".
std::string ZodiacName(int branch);
std::string WeekdayName(JD jd);
// PhaseKind 0..3: "朔", "上弦", "望", "下弦"; anything else gives "".
std::string PhaseName(int kind);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
