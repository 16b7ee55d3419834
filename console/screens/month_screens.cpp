#include "console/screens/month_screens.h"

#include <functional>
#include <optional>
#include <string>

#include "almanac/day_lookup.h"
#include "almanac/lunar_to_solar.h"
#include "almanac/lunar_year.h"
#include "almanac/month_grid.h"
#include "almanac/text_format.h"
#include "console/screens/lunar_colours.h"
#include "console/terminal/output_sink.h"
#include "console/terminal/parse_integer.h"
#include "core/calendar_names.h"
#include "core/month_code.h"

namespace tavoli {
namespace {

inline constexpr int PromptRow = 25;
inline constexpr int FileNameRow = 24;

// Each kind of piece in its colour: the frame light grey, the weekday names light blue, the
// sexagenary days light magenta, Gregorian numbers and dates light green, lunar days, terms and
// month names light cyan (light red in a leap month).
int PieceColour(const GridPiece& piece) {
  switch (piece.kind) {
    case GridPieceKind::Frame: return colour::LightGrey;
    case GridPieceKind::WeekdayName: return colour::LightBlue;
    case GridPieceKind::SexagenaryDay: return colour::LightMagenta;
    case GridPieceKind::DayNumber:
    case GridPieceKind::Date: return colour::LightGreen;
    case GridPieceKind::LunarDay:
    case GridPieceKind::Term:
    case GridPieceKind::MonthName: return LunarMonthColour(LunarYearPlace::OfSelectedYear, piece.leapMonth);
  }
  return colour::LightGrey;
}

void WriteGrid(TextWriter& out, const MonthGrid& grid) {
  for (const GridLine& line : grid) {
    for (const GridPiece& piece : line.pieces) {
      out.SetColour(PieceColour(piece));
      out.WriteText(piece.text);
    }
    out.WriteLineBreak();
  }
}

void WriteGregorianGrid(TextWriter& out, const YearAlmanac& almanac, int month, bool showSexagenaryDays) {
  out.SetColour(colour::Yellow);
  out.WriteText(GregorianMonthTitle(almanac, month));
  out.WriteLineBreak();
  WriteGrid(out, GregorianMonthGrid(almanac, month, showSexagenaryDays));
}

// The lunar title's years: "AD 1998" or " 104 BC", then " - AD 1999" or " 103 - BC".
std::string LunarTitleYears(int year) {
  const int next = year + 1;
  return AdBcYearText(year, 4, 4) +
         (next >= 1 ? " - " + AdBcYearText(next, 4, 4) : RightAligned(1LL - next, 4) + " - BC");
}

void WriteLunarGrid(TextWriter& out, const YearAlmanac& almanac, int code, bool showSexagenaryDays) {
  out.SetColour(colour::Yellow);
  out.WriteText(Blanks(24) + SexagenaryName(almanac.yearStem, almanac.yearBranch) + "年 (" + LunarTitleYears(almanac.selectedYear) +
                ") ");
  if (IsLeapMonthCode(code)) out.SetColour(LunarMonthColour(LunarYearPlace::OfSelectedYear, true));
  out.WriteText(LunarMonthName(code));
  out.WriteLineBreak();
  out.WriteLineBreak();
  WriteGrid(out, LunarMonthGrid(almanac, code, showSexagenaryDays));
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
  console.WriteBlanks(79);
  console.MoveCursor(1, FileNameRow);
  console.WriteText("請輸入檔名(只按 ENTER 為印字機): ");
  std::unique_ptr<TextOutput> output = console.OpenOutputText(console.ReadLineText());
  write(*output);
  FinishOutput(console, *output);
}

bool AskShowSexagenaryDays(ConsoleLayer& console) {
  console.WriteText("是否列出干支(y/N) ?");
  const int key = console.ReadKeyCode();
  return key == 'y' || key == 'Y';
}

// The month typed after the prompt, asked again until it is 1..12; none for an empty line.
std::optional<int> AskMonth(ConsoleLayer& console, const std::string& prompt) {
  while (true) {
    console.ClearScreen();
    console.SetColour(colour::LightGrey);
    console.WriteText(prompt);
    const std::string line = console.ReadLineText();
    if (line.empty()) return std::nullopt;
    const int month = ParseInteger(line);
    if (month >= 1 && month <= 12) return month;
  }
}

// What a month screen does at each of its steps.
struct MonthScreenSteps {
  std::function<bool()> ask;                // asks for the month; false when the user leaves
  std::function<void()> draw;               // the grid with its title on the screen
  std::function<void(TextWriter&)> output;  // the grid for a file or the printer
  std::function<void()> next, previous;     // '+' and '-'
};

// Both month screens: ask, show the month, step with '+' and '-' (Page Down and Page Up), write it
// out with 'P'; any other key asks again, Esc leaves.
void RunMonthScreen(ConsoleLayer& console, const MonthScreenSteps& steps) {
  bool keepMonth = false;
  while (true) {
    if (!keepMonth && !steps.ask()) return;
    console.ClearScreen();
    console.WriteLineBreak();
    steps.draw();
    WriteBottomPrompt(console);
    const int key = console.ReadKeyCode();
    keepMonth = true;
    if (key == '+' || key == keycode::PageDown) {
      steps.next();
    } else if (key == '-' || key == keycode::PageUp) {
      steps.previous();
    } else if (key == 'P' || key == 'p') {
      OutputGrid(console, steps.output);
    } else {
      keepMonth = false;
    }
    if (key == keycode::Escape) return;
  }
}

}  // namespace

void WriteGregorianMonth(TextWriter& output, const YearAlmanac& almanac, int month, bool showSexagenaryDays) {
  output.WriteLineBreak();
  WriteGregorianGrid(output, almanac, month, showSexagenaryDays);
  output.WriteLineBreak();
}

void WriteLunarMonth(TextWriter& output, const YearAlmanac& almanac, int code, bool showSexagenaryDays) {
  output.WriteLineBreak();
  WriteLunarGrid(output, almanac, code, showSexagenaryDays);
}

void ShowGregorianMonth(ConsoleLayer& console, const YearAlmanac& almanac) {
  const std::string prompt =
      "請輸入公元 " + IntText(almanac.selectedYear) + " 年內的公曆月份 (按 'ENTER' 離開): ";
  int month = 1;
  bool showSexagenaryDays = false;
  RunMonthScreen(console, {
      [&] {
        std::optional<int> asked = AskMonth(console, prompt);
        if (!asked) return false;
        month = *asked;
        showSexagenaryDays = AskShowSexagenaryDays(console);
        return true;
      },
      [&] { WriteGregorianGrid(console, almanac, month, showSexagenaryDays); },
      [&](TextWriter& out) { WriteGregorianMonth(out, almanac, month, showSexagenaryDays); },
      [&] { if (month < 12) ++month; },
      [&] { if (month > 1) --month; },
  });
}

void ShowLunarMonth(ConsoleLayer& console, const YearAlmanac& almanac) {
  const std::string prompt =
      "請輸入" + SexagenaryName(almanac.yearStem, almanac.yearBranch) + "年內的農曆月份 (按 'ENTER' 離開) :";
  int code = 1;
  bool showSexagenaryDays = false;
  RunMonthScreen(console, {
      [&] {
        std::optional<int> asked = AskMonth(console, prompt);
        if (!asked) return false;
        code = *asked;
        if (OffersLeapChoice(almanac, code)) {
          console.WriteText("1 : " + LunarMonthName(code) + Blanks(5) + "2 : 閏" + LunarMonthName(code));
          console.WriteLineBreak();
          console.WriteText("請選擇 : ");
          int key = 0;
          while (key != '1' && key != '2') key = console.ReadKeyCode();
          if (key == '2') code = LeapCodeOf(code);
          console.WriteText(std::string(1, static_cast<char>(key)));
          console.WriteLineBreak();
        }
        showSexagenaryDays = AskShowSexagenaryDays(console);
        return true;
      },
      [&] { WriteLunarGrid(console, almanac, code, showSexagenaryDays); },
      [&](TextWriter& out) { WriteLunarMonth(out, almanac, code, showSexagenaryDays); },
      [&] { code = NextMonthCodeInLunarYear(almanac, code); },
      [&] { code = PreviousMonthCodeInLunarYear(almanac, code); },
  });
}

}  // namespace tavoli
