/*
 * Writes the whole compiled year as text: a body in the chosen time system, then the twelve
 * Gregorian month grids. The writers know nothing but a TextWriter, so the same code serves a file
 * and the screen. ShowWholeYearOutput gathers the choices, opens the output and hands both to
 * WriteWholeYear, which picks one of three bodies. The Hong Kong and dynamical bodies share a
 * calendar heading, while the Julian day body prints bare numbers. The lists of lunations stop at
 * ListedLunations, and the lists of terms run from 1 to 28, past the 24 of one cycle.
 */
#include "console/screens/whole_year_output.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "almanac/day_lookup.h"
#include "almanac/sexagenary_cycle.h"
#include "almanac/lunar_year.h"
#include "almanac/solar_to_lunar.h"
#include "almanac/text_format.h"
#include "almanac/whole_year_text.h"
#include "console/screens/month_screens.h"
#include "console/terminal/output_sink.h"
#include "core/calendar_names.h"
#include "core/month_code.h"

namespace tavoli {
namespace {

void Line(TextWriter& out, const std::string& text) {
  out.WriteText(text);
  out.WriteLineBreak();
}

// Hong Kong instants are written with TimeText, whereas DynamicalInstantText below uses the form
// with seconds.
std::string DateTimeText(const CalendarDateTime& instant) {
  return DateText(instant.date, 4) + "  " + TimeText(instant);
}

void WriteJulianDayBody(TextWriter& out, const YearAlmanac& almanac) {
  Line(out, IntText(almanac.selectedYear) + "  " + (almanac.isLeapYear ? "366" : "365"));
  Line(out, RightAligned(almanac.yearStem, 2) + "  " + RightAligned(almanac.yearBranch, 2) + "  " +
                IntText(almanac.leapMonth) + "  " + IntText(almanac.lunarYearDays));
  Line(out, "");
  for (int i = 0; i < ListedLunations(almanac); ++i) {
    Line(out, RightAligned(almanac.monthCode[i], 3) + "  " + ScientificReal(almanac.newMoonDay[i]) + "  " +
                  IntText(almanac.monthLength[i]));
  }
  Line(out, "");
  for (int i = 0; i < ListedLunations(almanac); ++i) {
    // A lunation takes two lines here: new moon and first quarter, then full moon and last
    // quarter. The second line starts with five blanks, the width of the month code (3) and its
    // gap (2), so the numbers stand under each other.
    Line(out, RightAligned(almanac.monthCode[i], 3) + "  " + ScientificReal(almanac.phaseTD[0][i]) + "  " +
                  ScientificReal(almanac.phaseTD[1][i]));
    Line(out, Blanks(5) + ScientificReal(almanac.phaseTD[2][i]) + "  " + ScientificReal(almanac.phaseTD[3][i]));
  }
  Line(out, "");
  for (int t = 1; t <= 28; ++t) Line(out, RightAligned(t, 2) + "  " + ScientificReal(almanac.termTD[t]));
}

// The year's two heading lines and the month list, common to the H and D bodies.
void WriteCalendarHead(TextWriter& out, const YearAlmanac& almanac) {
  // Years up to 11000 take five columns here.
  Line(out, EraYearText(almanac.selectedYear, 5, 4) + " 年" + GregorianYearLengthText(almanac, WholeYearVariant::Printer));
  Line(out, LunarYearHeading(almanac, WholeYearVariant::Printer));
  Line(out, "");
  for (int i = 0; i < ListedLunations(almanac); ++i) {
    // The year name is looked up for each lunation, because the list can hold months of a
    // neighbouring lunar year and the month name alone would not show which year is meant.
    Line(out, SexagenaryName(LunarYearOfLunation(almanac, i).name) + "年" + LunarMonthName(almanac.monthCode[i]) +
                  MonthSizeName(almanac.monthLength[i]) + "  " + DateText(JDToDate(almanac.newMoonDay[i]), 4));
  }
  Line(out, "");
}

void WriteHongKongBody(TextWriter& out, const YearAlmanac& almanac) {
  WriteCalendarHead(out, almanac);
  static const char* const PhaseLabels[4] = {"日  朔: ", "日上弦: ", "日  望: ", "日下弦: "};
  for (int i = 0; i < ListedLunations(almanac); ++i) {
    for (int p = 0; p < 4; ++p) {
      const JD instant = almanac.phaseHKT[p][i];
      // The lunar year and month are named once, on the new moon's line; the other three phases of
      // the lunation get blanks in their place.
      const std::string lead =
          p == 0 ? SexagenaryName(LunarYearOfLunation(almanac, i).name) + "年" + LunarMonthName(almanac.monthCode[i]) + " " : Blanks(15);
      // The instant is first taken back to the start of its day, because the lunar day is counted
      // in whole days from lunation i. The labels begin with 日, which completes the lunar day's
      // name before them.
      Line(out, lead + LunarDayName(LunarDayOf(almanac, DayStartJD(instant), i)) + PhaseLabels[p] +
                    DateTimeText(JDToDateTime(instant)) + " HKT");
    }
  }
  Line(out, "");
  for (int t = 1; t <= 28; ++t) {
    const JD day = DayStartJD(almanac.termHKT[t]);
    const std::string head = TermName(t) + "  " + DateTimeText(JDToDateTime(almanac.termHKT[t])) + " HKT  ";
    // Found from the day itself and not from a lunation, so it is there even when the search below
    // finds no month.
    const std::string year = SexagenaryName(LunarYearOfDay(almanac, day).name) + "年";
    // 小寒 in the last days of December, before the first new moon the record holds: only its
    // lunar year, the one before, is known.
    const std::optional<LunarMonthOfDay> lunar = FindLunarMonthOf(almanac, day);
    if (!lunar) {
      Line(out, head + year);
      continue;
    }
    // Reached only with a month found; the early exit above is what makes reading through lunar
    // valid here.
    Line(out, head + year + LunarMonthName(almanac.monthCode[lunar->lunation]) + LunarDayName(lunar->day) + "日");
  }
}

std::string DynamicalInstantText(JD instant) {
  const CalendarDateTime when = JDToDateTime(instant);
  return DateText(when.date, 4) + "  " + TimeWithSecondsText(when) + " TDT/ET";
}

void WriteDynamicalBody(TextWriter& out, const YearAlmanac& almanac) {
  WriteCalendarHead(out, almanac);
  static const char* const PhaseLabels[4] = {"  朔: ", "上弦: ", "  望: ", "下弦: "};
  for (int i = 0; i < ListedLunations(almanac); ++i) {
    for (int p = 0; p < 4; ++p) Line(out, PhaseLabels[p] + DynamicalInstantText(almanac.phaseTD[p][i]));
    Line(out, "");
  }
  // The loop above has already ended its last lunation with an empty line, so two empty lines
  // stand before the terms.
  Line(out, "");
  for (int t = 1; t <= 28; ++t) Line(out, TermName(t) + "  " + DynamicalInstantText(almanac.termTD[t]));
}

// Gives the key as text for printable ASCII and nothing otherwise. Enter at the y/N question, for
// instance, echoes nothing, and the caller's Line still ends the row.
std::string Echo(int key) { return key >= 0x20 && key < 0x7F ? std::string(1, static_cast<char>(key)) : ""; }

}  // namespace

// Formats a real with 14 decimals, a sign place and an exponent of at least four digits. 2451545
// is printed as "2.45154500000000e+06", split at the 'e', and comes back as "
// 2.45154500000000E+0006". The blank in the sign place keeps positive and negative numbers equally
// wide, 23 characters here.
std::string ScientificReal(long double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14Le", value < 0 ? -value : value);
  const char* exponent = std::strchr(buffer, 'e');
  if (exponent == nullptr) return (value < 0 ? "-" : " ") + std::string(buffer);  // not a finite number
  // The exponent is read as a number and padded again, so the result does not depend on how many
  // exponent digits snprintf writes.
  const long power = std::strtol(exponent + 1, nullptr, 10);
  const std::string tail = std::string("E") + (power < 0 ? '-' : '+') + ZeroPadded(power < 0 ? -power : power, 4);
  return (value < 0 ? "-" : " ") + std::string(buffer, static_cast<std::size_t>(exponent - buffer)) + tail;
}

void WriteWholeYear(TextWriter& output, const YearAlmanac& almanac, TimeSystem system, bool showSexagenaryDays) {
  switch (system) {
    case TimeSystem::HongKong: WriteHongKongBody(output, almanac); break;
    case TimeSystem::JulianDays: WriteJulianDayBody(output, almanac); break;
    case TimeSystem::Dynamical: WriteDynamicalBody(output, almanac); break;
  }
  // Added after each kind of body, and always by Gregorian month; the time system chosen has no
  // effect on these grids.
  for (int month = 1; month <= 12; ++month) WriteGregorianMonth(output, almanac, month, showSexagenaryDays);
}

void ShowWholeYearOutput(ConsoleLayer& console, const YearAlmanac& almanac) {
  console.ClearScreen();
  console.SetColour(colour::LightGrey);
  Line(console, "請選擇時間系統: (H)   香港時間, 使用普通格式 (UT + 8)");
  Line(console, "                (J)   力學時/曆書時, 使用儒略日格式 (TD/ET)");
  Line(console, "                (D)   力學時/曆書時, 使用普通格式 (TD/ET)");
  console.WriteText("你的選擇是 (按 'ESC' 離開) : ");
  int key = 0;
  TimeSystem system = TimeSystem::HongKong;
  // Keys other than the three letters and Esc are passed over without a message: continue skips
  // the break and reads again. The loop therefore ends only with system set by a key.
  while (true) {
    key = console.ReadKeyCode();
    if (key == keycode::Escape) return;
    if (key == 'H' || key == 'h') system = TimeSystem::HongKong;
    else if (key == 'J' || key == 'j') system = TimeSystem::JulianDays;
    else if (key == 'D' || key == 'd') system = TimeSystem::Dynamical;
    else continue;
    break;
  }
  Line(console, Echo(key));
  console.WriteText("是否於月曆中列出干支(y/N, 'ESC' 離開) ?");
  key = console.ReadKeyCode();
  if (key == keycode::Escape) return;
  // Any key but 'y', 'Y' and the Esc handled above counts as no, Enter included.
  const bool showSexagenaryDays = key == 'y' || key == 'Y';
  Line(console, Echo(key));
  console.WriteText("請輸入檔案名字(連路徑): ");
  const std::string name = console.ReadLineText();
  // Has to be caught before OpenOutputText: the month screens pass an empty name to that call to
  // reach the printer, while here it means the screen.
  if (name.empty()) {
    // No file: the text goes onto this screen, and stays there until a key is pressed.
    std::unique_ptr<TextOutput> screen = console.OpenScreenOutput();
    WriteWholeYear(*screen, almanac, system, showSexagenaryDays);
    static_cast<void>(screen->Close());  // the screen takes every line
    console.SetColour(colour::LightGrey);
    console.WriteText("請按一鍵離開");
    console.ReadKeyCode();
    return;
  }
  std::unique_ptr<TextOutput> output = console.OpenOutputText(name);
  WriteWholeYear(*output, almanac, system, showSexagenaryDays);
  FinishOutput(console, *output);
}

}  // namespace tavoli
