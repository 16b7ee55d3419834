/*
 * Draws one month as a grid of weeks, Gregorian or lunar, and runs the key loops that page through
 * the year. The grid functions write to a TextWriter, so the same code fills the screen and the
 * file or printer chosen with P. WriteWeeks lays out the days for both grids and calls back for
 * the upper and lower half of each cell, which the callback must fill to exactly ten columns.
 * Lunar months travel as codes, the month's number plus 100 for a leap month: 104 is the leap
 * fourth month.
 */
#include "console/month_screens.h"

#include <functional>
#include <optional>
#include <string>

#include "almanac/day_lookup.h"
#include "almanac/month_reports.h"
#include "almanac/text_format.h"
#include "console/output_sink.h"
#include "console/parse_integer.h"
#include "core/calendar_names.h"

namespace tavoli {
namespace {

inline constexpr int CellWidth = 10;
inline constexpr int PromptRow = 25;
inline constexpr int FileNameRow = 24;

// The ten dashes must match CellWidth. Seven cells take 7 * 11 + 1 = 78 columns, within the
// screen's 80.
void WriteBorder(TextWriter& out, int cells) {
  out.SetColour(colour::LightGrey);
  out.WriteText(Repeat("+----------", cells) + "+");
  out.WriteLineBreak();
}

void WriteWeekdayHeader(TextWriter& out) {
  // 2 January 2000 was a Sunday, so sunday + k gives the names in the order of the columns, where
  // weekday 0 is Sunday.
  const JD sunday = DateToJD(2000, 1, 2);
  for (int k = 0; k < 7; ++k) {
    out.SetColour(colour::LightGrey);
    out.WriteText("|");
    out.SetColour(colour::LightBlue);
    out.WriteText("  " + WeekdayName(sunday + k) + "  ");
  }
  out.SetColour(colour::LightGrey);
  out.WriteText("|");
  out.WriteLineBreak();
}

void WriteGridHead(TextWriter& out) {
  WriteBorder(out, 7);
  WriteWeekdayHeader(out);
  WriteBorder(out, 7);
}

// The week rows of `count` days from `first`: for each week a row of upper cells, a row of lower
// cells (each cell 10 wide, drawn by the callbacks given the day's index) and a border as wide as
// the days written.
void WriteWeeks(TextWriter& out, JD first, int count, const std::function<void(int)>& upperCell,
                const std::function<void(int)>& lowerCell) {
  // start and end are day indices from 0. Thirty days from a Wednesday give the weeks 0-3, 4-10,
  // 11-17, 18-24 and 25-29; the last ends on a Thursday (4), so its border has five cells.
  int start = 0;
  while (start < count) {
    int end = start;
    while (end + 1 < count && WeekdayOf(first + end + 1) != 0) ++end;
    // The empty cells before the first day; later weeks start on a Sunday and have none.
    const int lead = WeekdayOf(first + start);
    // Output runs line by line, so the upper halves of the whole week are written before the lower
    // ones.
    for (const auto* cell : {&upperCell, &lowerCell}) {
      out.SetColour(colour::LightGrey);
      out.WriteText(Repeat("|" + Blanks(CellWidth), lead) + "|");
      for (int i = start; i <= end; ++i) {
        (*cell)(i);
        out.SetColour(colour::LightGrey);
        out.WriteText("|");
      }
      out.WriteLineBreak();
    }
    WriteBorder(out, WeekdayOf(first + end) + 1);
    start = end + 1;
  }
}

void WriteGregorianGrid(TextWriter& out, const YearAlmanac& a, int month, bool showGanzhi) {
  const int year = a.SelectedYear;
  out.SetColour(colour::Yellow);
  out.WriteText(Blanks(30) + EraYearText(year) + " 年 " + GregorianMonthName(month));
  out.WriteLineBreak();
  WriteGridHead(out);
  const JD first = DateToJD(year, month, 1);
  // For December this asks for month 13, which DateToJD must take as the next January. Round keeps
  // a difference just under 31 from being cut to 30. October 1582 has 21 days, the indices 0 to
  // 20.
  const int count = static_cast<int>(Round(DateToJD(year, month + 1, 1) - first));
  auto dayNumber = [&](int i) {
    // October 1582 goes from the 4th straight to the 15th.
    return year == 1582 && month == 10 && i >= 4 ? i + 11 : i + 1;
  };
  WriteWeeks(
      out, first, count,
      [&](int i) {
        out.SetColour(colour::LightMagenta);
        // Four columns with or without the name, which with the number's six fill the cell.
        out.WriteText(showGanzhi ? SexagenaryDayName(first + i) : Blanks(4));
        out.SetColour(colour::LightGreen);
        out.WriteText(RightAligned(dayNumber(i), 6));
      },
      [&](int i) {
        const JD s = first + i;
        const int lunation = LunationOfDay(a, s);
        const int lunarDay = LunarDayOf(a, s, lunation);
        const int code = a.MonthCode[lunation];
        // Chosen before the text, so a leap month's days stay red even where a solar term stands
        // in for the lunar day.
        out.SetColour(code > 100 ? colour::LightRed : colour::LightCyan);
        // A term goes before the lunar day, and so before the month's name on day 1: a new moon on
        // a term day shows only the term.
        if (int t = TermOnDay(a, s, 1, 24)) {
          out.WriteText(Blanks(6) + TermName(t));
        } else if (lunarDay != 1) {
          out.WriteText(Blanks(6) + LunarDayName(lunarDay));
        } else {
          out.WriteText(Blanks(2) + LunarMonthName(code));
        }
      });
}

// The lunar title's years: "AD 1998" or " 104 BC", then " - AD 1999" or " 103 - BC".
std::string LunarTitleYears(int year) {
  // Year 0 is 1 BC, so it gives "   1 BC - AD    1". The 1LL widens the subtraction, which then
  // cannot overflow an int.
  std::string text = year >= 1 ? "AD " + RightAligned(year, 4) : RightAligned(1LL - year, 4) + " BC";
  const int next = year + 1;
  text += next >= 1 ? " - AD " + RightAligned(next, 4) : RightAligned(1LL - next, 4) + " - BC";
  return text;
}

void WriteLunarGrid(TextWriter& out, const YearAlmanac& a, int code, bool showGanzhi) {
  const bool leap = code > 100;
  out.SetColour(colour::Yellow);
  out.WriteText(Blanks(24) + LunarYearName(a.YearStem, a.YearBranch) + "年 (" + LunarTitleYears(a.SelectedYear) +
                ") ");
  if (leap) out.SetColour(colour::LightRed);
  out.WriteText(LunarMonthName(code));
  out.WriteLineBreak();
  out.WriteLineBreak();
  WriteGridHead(out);
  const int lunation = LunationOfMonthCode(a, code);
  // A code without a lunation in this almanac leaves the title and the grid's head with no weeks
  // below.
  if (lunation < 0) return;
  const JD first = a.NewMoonDay[lunation];
  const int dayColour = leap ? colour::LightRed : colour::LightCyan;
  WriteWeeks(
      out, first, a.MonthLength[lunation],
      [&](int i) {
        const JD s = first + i;
        out.SetColour(colour::LightMagenta);
        out.WriteText(showGanzhi ? SexagenaryDayName(s) + Blanks(2) : Blanks(6));
        out.SetColour(dayColour);
        // The range goes to 28 here, against 24 in the Gregorian grid, as a lunar year runs on
        // past December.
        const int t = TermOnDay(a, s, 1, 28);
        out.WriteText(t != 0 ? TermName(t) : LunarDayName(i + 1));
      },
      [&](int i) {
        const CalendarDate date = JDToDate(first + i);
        // The last two digits of the year within its era: 1998 gives 98, and -103, which is 104
        // BC, gives 4.
        const int shortYear = date.year >= 1 ? date.year % 100 : (1 - date.year) % 100;
        out.SetColour(colour::LightGreen);
        out.WriteText(Blanks(2) + DateText(date.day, date.month, shortYear, 2));
      });
}

void WriteBottomPrompt(ConsoleLayer& console) {
  console.MoveCursor(1, PromptRow);
  console.SetColour(colour::LightGrey);
  console.WriteText("請按一鍵繼續 ( '+' 下一個月, '-' 上一個月,");
  console.WriteText(" 'P' 輸出至檔案或印字機, 'ESC' 離開 )");
}

// Asks for a file name on the bottom rows and writes the grid there (the printer for none).
void OutputGrid(ConsoleLayer& console, const std::function<void(TextWriter&)>& write) {
  console.SetColour(colour::LightGrey);
  console.MoveCursor(1, PromptRow);
  // Clears the key prompt but leaves column 80 alone, since writing the last cell of the bottom
  // row can scroll a terminal.
  console.WriteBlanks(79);
  console.MoveCursor(1, FileNameRow);
  console.WriteText("請輸入檔名(只按 ENTER 為印字機): ");
  std::unique_ptr<TextOutput> output = console.OpenOutputText(console.ReadLineText());
  write(*output);
  FinishOutput(console, *output);
}

bool AskGanzhi(ConsoleLayer& console) {
  console.WriteText("是否列出干支(y/N) ?");
  // Any key other than y or Y, ENTER included, means no.
  const int key = console.ReadKeyCode();
  return key == 'y' || key == 'Y';
}

// The month typed after the prompt, asked again until it is 1..12; none for an empty line.
std::optional<int> AskMonth(ConsoleLayer& console, const std::string& prompt) {
  while (true) {
    // Clearing on every pass also removes the entry just rejected.
    console.ClearScreen();
    console.SetColour(colour::LightGrey);
    console.WriteText(prompt);
    const std::string line = console.ReadLineText();
    if (line.empty()) return std::nullopt;
    const int month = ParseInteger(line);
    if (month >= 1 && month <= 12) return month;
  }
}

// The lunar year's months in order, the leap month right after the normal one of its number;
// "+" and "-" stop at the ends.
int NextLunarCode(const YearAlmanac& a, int code) {
  const int m = code % 100;
  const bool leap = code > 100;
  // With LeapMonth 4 the order is 4, 104, 5: the leap month moves on from m, which has lost the
  // 100. Month 12 moves only to its own leap month, and 112 stays.
  if (m < 12) return a.LeapMonth == code && !leap ? code + 100 : m + 1;
  return a.LeapMonth == 12 && !leap ? 112 : code;
}

int PreviousLunarCode(const YearAlmanac& a, int code) {
  const int m = code % 100;
  const bool leap = code > 100;
  if (m >= 2) {
    // With LeapMonth 4, 5 goes back to 104, 104 to 4 and 4 to 3.
    if (a.LeapMonth + 1 == code) return code - 1 + 100;
    return leap ? code - 100 : code - 1;
  }
  // Of the first months only the leap one, 101, has a month before it, 1.
  return leap ? code - 100 : code;
}

}  // namespace

void WriteGregorianMonth(TextWriter& output, const YearAlmanac& almanac, int month, bool showGanzhi) {
  output.WriteLineBreak();
  WriteGregorianGrid(output, almanac, month, showGanzhi);
  output.WriteLineBreak();
}

void WriteLunarMonth(TextWriter& output, const YearAlmanac& almanac, int code, bool showGanzhi) {
  output.WriteLineBreak();
  WriteLunarGrid(output, almanac, code, showGanzhi);
}

void ShowGregorianMonth(ConsoleLayer& console, const YearAlmanac& almanac) {
  const std::string prompt =
      "請輸入公元 " + IntText(almanac.SelectedYear) + " 年內的公曆月份 (按 'ENTER' 離開): ";
  int month = 1;
  bool showGanzhi = false;
  bool keepMonth = false;
  while (true) {
    // False asks for the month and the ganzhi again; true draws the grid with the values already
    // held.
    if (!keepMonth) {
      std::optional<int> asked = AskMonth(console, prompt);
      if (!asked) return;
      month = *asked;
      showGanzhi = AskGanzhi(console);
    }
    console.ClearScreen();
    console.WriteLineBreak();
    WriteGregorianGrid(console, almanac, month, showGanzhi);
    WriteBottomPrompt(console);
    const int key = console.ReadKeyCode();
    keepMonth = true;
    if (key == '+' || key == keycode::PageDown) {
      // At 12, as at 1 for the other direction, the same month is drawn again: the almanac holds
      // one year and paging does not leave it.
      if (month < 12) ++month;
    } else if (key == '-' || key == keycode::PageUp) {
      if (month > 1) --month;
    } else if (key == 'P' || key == 'p') {
      OutputGrid(console, [&](TextWriter& out) { WriteGregorianMonth(out, almanac, month, showGanzhi); });
    } else {
      keepMonth = false;
    }
    // Checked last: ESC has gone through the branch for other keys, but leaves here before the
    // month is asked again.
    if (key == keycode::Escape) return;
  }
}

void ShowLunarMonth(ConsoleLayer& console, const YearAlmanac& almanac) {
  const std::string prompt =
      "請輸入" + LunarYearName(almanac.YearStem, almanac.YearBranch) + "年內的農曆月份 (按 'ENTER' 離開) :";
  int code = 1;
  bool showGanzhi = false;
  bool keepMonth = false;
  while (true) {
    if (!keepMonth) {
      std::optional<int> asked = AskMonth(console, prompt);
      if (!asked) return;
      code = *asked;
      // Only the number of the leap month is ambiguous. With LeapMonth 4, typing 4 and then 2
      // gives 104, while 1 keeps 4.
      if (almanac.LeapMonth == code) {
        console.WriteText("1 : " + LunarMonthName(code) + Blanks(5) + "2 : 閏" + LunarMonthName(code));
        console.WriteLineBreak();
        console.WriteText("請選擇 : ");
        int key = 0;
        while (key != '1' && key != '2') key = console.ReadKeyCode();
        if (key == '2') code += 100;
        // The loop lets only "1" or "2" through, so the cast to char loses nothing.
        console.WriteText(std::string(1, static_cast<char>(key)));
        console.WriteLineBreak();
      }
      showGanzhi = AskGanzhi(console);
    }
    console.ClearScreen();
    console.WriteLineBreak();
    WriteLunarGrid(console, almanac, code, showGanzhi);
    WriteBottomPrompt(console);
    const int key = console.ReadKeyCode();
    keepMonth = true;
    if (key == '+' || key == keycode::PageDown) {
      // The code comes back unchanged at either end of the lunar year, which redraws the same
      // month.
      code = NextLunarCode(almanac, code);
    } else if (key == '-' || key == keycode::PageUp) {
      code = PreviousLunarCode(almanac, code);
    } else if (key == 'P' || key == 'p') {
      // keepMonth stays true, so the grid is drawn afresh afterwards and the file name prompt is
      // cleared away.
      OutputGrid(console, [&](TextWriter& out) { WriteLunarMonth(out, almanac, code, showGanzhi); });
    } else {
      keepMonth = false;
    }
    if (key == keycode::Escape) return;
  }
}

}  // namespace tavoli
