/*
 * Builds the fixed-width cells that the reports join into lines. The padding functions work out
 * the missing width and leave the filling to Blanks, and the date, time and year texts are put
 * together from RightAligned. One rule therefore holds for them: a value too wide for its cell
 * pushes the line wider and is not cut. The functions share no state.
 */
#include "almanac/text_format.h"

#include "core/calendar_names.h"
#include "core/utf8.h"

namespace tavoli::internal {

// A negative count means none. Callers pass width minus length, which falls below 0 for a text
// that is too wide; cast to size_t, it would ask for an enormous string.
std::string Blanks(int count) { return count > 0 ? std::string(static_cast<size_t>(count), ' ') : std::string(); }

std::string Repeat(std::string_view piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

std::string RightAligned(long long n, int width) {
  std::string digits = std::to_string(n);
  return Blanks(width - static_cast<int>(digits.size())) + digits;
}

std::string IntText(long long n) { return std::to_string(n); }

std::string ZeroPadded(long long n, int width) {
  const std::string digits = std::to_string(n);
  const bool negative = n < 0;
  const int zeros = width - static_cast<int>(digits.size());
  if (zeros <= 0) return digits;
  // The sign is taken off the digits and put back before the zeros: ZeroPadded(-5, 4) has the
  // digits "-5" and 2 zeros, which gives "-005".
  return (negative ? "-" : "") + std::string(static_cast<size_t>(zeros), '0') + digits.substr(negative ? 1 : 0);
}

std::string PadToWidth(std::string_view utf8, int width) {
  return std::string(utf8) + Blanks(width - TextWidth(utf8));
}

std::string PadLeftToWidth(std::string_view utf8, int width) {
  return Blanks(width - TextWidth(utf8)) + std::string(utf8);
}

std::string TrimLeadingBlanks(std::string_view utf8) {
  size_t first = utf8.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(utf8.substr(first));
}

std::string LastCharacter(std::string_view utf8) {
  return std::string(utf8.substr(PreviousGlyphStart(utf8, utf8.size())));
}

std::string EraName(int year) { return year >= 1 ? "公元" : "公元前"; }

// 1LL makes the subtraction long long, so that even the lowest int does not overflow.
long long EraYearNumber(int year) { return year >= 1 ? year : 1LL - year; }

std::string EraYearText(int year, int adWidth, int bcWidth) {
  return EraName(year) + " " + RightAligned(EraYearNumber(year), year >= 1 ? adWidth : bcWidth);
}

std::string AdBcYearText(int year, int adWidth, int bcWidth) {
  if (year >= 1) return "AD " + RightAligned(year, adWidth);
  return RightAligned(1LL - year, bcWidth) + " BC";
}

std::string DayMonthText(int day, int month) { return RightAligned(day, 2) + "/" + RightAligned(month, 2); }

std::string DayMonthText(const CalendarDate& date) { return DayMonthText(date.day, date.month); }

std::string DateText(int day, int month, long long year, int yearWidth) {
  return DayMonthText(day, month) + "/" + RightAligned(year, yearWidth);
}

// Passes the year whole, and yearWidth does not shorten it: 1997 with width 2 still prints four
// digits. For "97" the caller has to reduce the year and use the overload above.
std::string DateText(const CalendarDate& date, int yearWidth) {
  return DateText(date.day, date.month, date.year, yearWidth);
}

std::string TimeText(int hour, int minute) { return RightAligned(hour, 2) + ":" + RightAligned(minute, 2); }

std::string TimeText(const CalendarDateTime& instant) { return TimeText(instant.hour, instant.minute); }

std::string TimeWithSecondsText(const CalendarDateTime& instant) {
  // The seconds left over after the cut minutes may stray a hair outside 0..60.
  const int second = static_cast<int>(Trunc(instant.second));
  // Held to 0..59, so a remainder of 60 prints as 59 and does not show a 60th second beside the
  // cut minute.
  return TimeText(instant) + ":" + RightAligned(second < 0 ? 0 : (second > 59 ? 59 : second), 2);
}

TextLines FirstLines(const TextLines& lines, int count) {
  TextLines first;
  for (int i = 0; i < count; ++i) first.push_back(i < static_cast<int>(lines.size()) ? lines[i] : std::string());
  return first;
}

}  // namespace tavoli::internal
