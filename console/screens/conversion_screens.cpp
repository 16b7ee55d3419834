/*
 * Runs five question-and-answer screens that convert between lunar and Gregorian dates and look up
 * days and years by their sexagenary names. Each one loops: it asks for typed lines, checks them,
 * calls an almanac conversion, prints the result and waits at a shared key prompt, where Esc
 * returns and another key starts a new round. An empty line also leaves, except at the year
 * question of the day search, where it means the selected year. The almanac is only read, and
 * rounds pass nothing on to each other. The console's current colour is shared state: some helpers
 * set it and others write in whatever the caller chose.
 */
#include "console/screens/conversion_screens.h"

#include <string>
#include <string_view>

#include "almanac/sexagenary_cycle.h"
#include "almanac/sexagenary_day.h"
#include "almanac/sexagenary_year.h"
#include "almanac/lunar_to_solar.h"
#include "almanac/solar_to_lunar.h"
#include "almanac/text_format.h"
#include "console/screens/lunar_colours.h"
#include "console/terminal/parse_integer.h"
#include "core/calendar_names.h"

namespace tavoli {

namespace {

// The two prompts differ only in the space after the opening bracket; the second belongs to the
// year-to-name screen.
constexpr std::string_view KeyPrompt = "請按一鍵繼續 ( 'ESC' 離開 )";
constexpr std::string_view YearKeyPrompt = "請按一鍵繼續 ('ESC' 離開 )";
constexpr std::string_view SolarHeading = "       公曆日期                             農曆日期";
// The gaps match WriteGregorianDate. With 9 blanks before the heading and 8 before the row, the
// day heading and the day number both start after 18 cells (9+4+5 and 8+6+4), the month heading
// and number both after 23.
constexpr std::string_view WeekdayHeading = "周日     日   月     年";

void Line(ConsoleLayer& console, std::string_view text) {
  console.WriteText(text);
  console.WriteLineBreak();
}

// Light grey, the prompt and one key; true when that key was Esc.
bool KeyPromptSaysLeave(ConsoleLayer& console, std::string_view prompt = KeyPrompt) {
  // Setting the colour here makes the prompt independent of what was printed before it, and a
  // screen left with Esc hands the console back in light grey.
  console.SetColour(colour::LightGrey);
  console.WriteText(prompt);
  return console.ReadKeyCode() == keycode::Escape;
}

// "AD " and the year in 4 cells, or 1 - year in 4 cells and " BC".
void WriteResultYear(ConsoleLayer& console, int year) { console.WriteText(AdBcYearText(year, 4, 4)); }

// Lunar year, month and day in their lunar-year colour: "戊寅年  五月初一日".
void WriteLunarDate(ConsoleLayer& console, const ListedLunarDate& lunar) {
  // The colour is left set on purpose of the callers' next write: the day name that follows a
  // lunar date appears in the same colour.
  console.SetColour(LunarMonthColour(lunar.year.place, lunar.isLeap()));
  console.WriteText(SexagenaryName(lunar.year.name) + "年" + LunarMonthName(lunar.monthCode) +
                    LunarDayName(lunar.day) + "日");
}

// Weekday, day, month and year of a result: "星期二     26    5   AD 1998".
void WriteGregorianDate(ConsoleLayer& console, const ConvertedDate& found) {
  console.WriteText(WeekdayName(found.day));
  console.WriteBlanks(4);
  console.WriteNumber(found.date.day, 2);
  console.WriteBlanks(3);
  console.WriteNumber(found.date.month, 2);
  console.WriteBlanks(3);
  WriteResultYear(console, found.date.year);
}

// The stem list and prompt, then the branch list and prompt, until both are in range. False
// when either line was left empty.
bool AskSexagenary(ConsoleLayer& console, int& stem, int& branch) {
  // Sets no colour, so the caller chooses it. A number out of range starts again from a cleared
  // screen with the stem question, even if only the branch was wrong. The outputs may hold
  // rejected numbers from an earlier round, so they mean something only when the answer is true.
  for (;;) {
    console.ClearScreen();
    for (int i = 0; i <= 9; ++i) {
      console.WriteNumber(i, 0);
      console.WriteText(StemName(i) + " ");
    }
    console.WriteLineBreak();
    console.WriteText("請輸入天干 (按 'ENTER' 離開) : ");
    const std::string stemLine = console.ReadLineText();
    if (stemLine.empty()) return false;
    for (int i = 0; i <= 11; ++i) {
      console.WriteNumber(i, 0);
      console.WriteText(BranchName(i) + " ");
    }
    console.WriteLineBreak();
    console.WriteText("請輸入地支 (按 'ENTER' 離開) : ");
    const std::string branchLine = console.ReadLineText();
    if (branchLine.empty()) return false;
    stem = ParseInteger(stemLine);
    branch = ParseInteger(branchLine);
    // Only the ranges are checked. Ten stems and twelve branches give 120 pairs, but the cycle
    // contains just 60, so callers must still handle a pair that does not exist.
    if (stem >= 0 && stem <= 9 && branch >= 0 && branch <= 11) return true;
  }
}

// Writes both heading rows in the caller's colour and leaves the cursor at the start of the row
// below.
void WriteSolarHeadings(ConsoleLayer& console) {
  console.WriteBlanks(9);
  Line(console, SolarHeading);
  console.WriteBlanks(9);
  Line(console, WeekdayHeading);
}

}  // namespace

void ShowLunarToSolar(ConsoleLayer& console, const YearAlmanac& almanac) {
  for (;;) {
    console.ClearScreen();
    console.SetColour(colour::LightGrey);
    Line(console, "請輸入農曆日期:");
    console.WriteText("月 (按 'ENTER' 離開)");
    const std::string monthLine = console.ReadLineText();
    if (monthLine.empty()) return;
    console.WriteText("日 (按 'ENTER' 離開)");
    const std::string dayLine = console.ReadLineText();
    if (dayLine.empty()) return;
    const int month = ParseInteger(monthLine);
    const int day = ParseInteger(dayLine);
    // Lunar months have 29 or 30 days, so day 30 passes here even when the month in question lacks
    // it; that case shows up below as an empty list of matches.
    if (month < 1 || month > 12 || day < 1 || day > 30) continue;

    console.WriteLineBreak();
    const std::vector<ConvertedDate> found = LunarToSolarAllMatches(almanac, month, day);
    // One lunar month and day can match several dates, and each match gets its own headings. With
    // no match the loop prints nothing and the message below takes its place.
    for (const ConvertedDate& date : found) {
      console.SetColour(colour::Yellow);
      console.WriteBlanks(8);
      Line(console, "         農曆日期                        公曆日期");
      console.WriteBlanks(41);
      Line(console, WeekdayHeading);
      console.WriteLineBreak();
      // With a lunar date of 20 cells, the row reaches the day number after 10+20+4+6+6+4 = 50
      // cells, which is where the day heading stands (41+9). Changing one of these gaps means
      // changing the heading's indent too.
      console.WriteBlanks(10);
      // The lunar part is dereferenced without a test, so every match must carry one.
      WriteLunarDate(console, *date.lunar);
      console.WriteText(SexagenaryName(date.dayName));
      // A match can lie in a neighbouring Gregorian year; the brighter green picks out those
      // inside the selected year.
      console.SetColour(date.date.year == almanac.selectedYear ? colour::LightGreen : colour::Green);
      console.WriteBlanks(6);
      WriteGregorianDate(console, date);
      console.WriteLineBreak();
      console.WriteLineBreak();
      console.WriteLineBreak();
    }
    console.SetColour(colour::LightGrey);
    console.WriteLineBreak();
    if (found.empty()) {
      console.SetColour(colour::LightRed);
      console.WriteText("\a");
      Line(console, ConsoleLunarDateMissingText);
      console.SetColour(colour::LightGrey);
      console.WriteLineBreak();
    }
    if (KeyPromptSaysLeave(console)) return;
  }
}

void ShowSolarToLunar(ConsoleLayer& console, const YearAlmanac& almanac) {
  const int year = almanac.selectedYear;
  for (;;) {
    console.ClearScreen();
    console.SetColour(colour::LightGrey);
    console.WriteText("請輸入公元 ");
    console.WriteNumber(year, 0);
    Line(console, " 年內的公曆日期 :");
    // Read once per round, so the offer of "@" and the date it fills in come from the same reading
    // of the clock.
    const CalendarDate today = console.SystemDate();
    // "@" supplies only a month and a day, so it is offered only when the selected year is the
    // current one.
    const bool offerToday = year >= 0 && year == today.year;
    console.WriteText(offerToday ? "月 (按 'ENTER' 離開, '@' 為系統日期)" : "月 (按 'ENTER' 離開)");
    const std::string monthLine = console.ReadLineText();
    if (monthLine.empty()) return;
    int month = 0;
    int day = 0;
    // Without the offer, "@" goes to ParseInteger like other typed text.
    if (offerToday && monthLine == "@") {
      month = today.month;
      day = today.day;
    } else {
      month = ParseInteger(monthLine);
      console.WriteText("日 (按 'ENTER' 離開)");
      const std::string dayLine = console.ReadLineText();
      if (dayLine.empty()) return;
      day = ParseInteger(dayLine);
    }
    // Month and day arrive here without a range check; a failed conversion is what rejects them
    // and asks again. The result may be dereferenced only after this test.
    const Result<ConvertedDate> found = SolarToLunar(almanac, month, day);
    if (!found) continue;

    console.WriteLineBreak();
    console.SetColour(colour::Yellow);
    WriteSolarHeadings(console);
    console.WriteLineBreak();
    console.SetColour(colour::LightGreen);
    console.WriteBlanks(8);
    WriteGregorianDate(console, *found);
    console.WriteBlanks(9);
    WriteLunarDate(console, *found->lunar);
    console.WriteText(SexagenaryName(found->dayName));
    console.WriteLineBreak();
    console.SetColour(colour::LightGrey);
    console.WriteLineBreak();
    if (KeyPromptSaysLeave(console)) return;
  }
}

void ShowSexagenaryDayToDates(ConsoleLayer& console, const YearAlmanac& almanac) {
  for (;;) {
    console.ClearScreen();
    console.SetColour(colour::LightGrey);
    console.WriteText("請輸入公曆年份 (2637 BC (AD -2636) 或以後, 'ENTER' 為設定年) : ");
    const std::string yearLine = console.ReadLineText();
    // Here an empty line is an answer, not a way out; the screen is left at the stem or branch
    // question or with Esc.
    const int year = yearLine.empty() ? almanac.selectedYear : ParseInteger(yearLine);
    if (year < FirstCycleYear) continue;
    int stem = 0;
    int branch = 0;
    if (!AskSexagenary(console, stem, branch)) return;

    // An empty result takes the red message and still reaches the key prompt, so the user can read
    // it before the next round clears the screen.
    const auto dates = SexagenaryDatesOfYear(almanac, year, stem, branch);
    if (!dates) {
      console.SetColour(colour::LightRed);
      console.WriteText("\a");
      Line(console, "此干支日並不存在 !");
    } else {
      console.SetColour(colour::Yellow);
      console.WriteLineBreak();
      WriteSolarHeadings(console);
      for (const ConvertedDate& date : *dates) {
        console.SetColour(colour::LightGreen);
        console.WriteLineBreak();
        console.WriteBlanks(8);
        WriteGregorianDate(console, date);
        console.WriteBlanks(7);
        // Lunar dates are shown only for the selected year. For other years, or a day without a
        // lunar part, 20 blanks fill the space so that the day name keeps its place in the row.
        if (year == almanac.selectedYear && date.lunar) {
          WriteLunarDate(console, *date.lunar);
        } else {
          console.WriteBlanks(20);
        }
        console.WriteText(SexagenaryName(date.dayName));
        console.WriteLineBreak();
      }
    }
    console.WriteLineBreak();
    if (KeyPromptSaysLeave(console)) return;
  }
}

void ShowSexagenaryYearToYears(ConsoleLayer& console, const YearAlmanac& almanac) {
  for (;;) {
    // The screen is not cleared here because AskSexagenary does so at the start of each of its
    // rounds.
    console.SetColour(colour::LightGrey);
    int stem = 0;
    int branch = 0;
    if (!AskSexagenary(console, stem, branch)) return;
    const Result<SexagenaryYears> years = YearsOfSexagenary(stem, branch);
    if (!years) {
      console.SetColour(colour::LightRed);
      console.WriteText("\a");
      Line(console, "此干支年並不存在 !");
      if (KeyPromptSaysLeave(console)) return;
      continue;
    }
    const std::string heading = "以下公曆年份為農曆" + SexagenaryName(stem, branch) + "年:";
    // Declared outside the page loop so that the second page continues where the first stopped.
    // From 1984 in steps of 60, the first page ends with 3964 and the second begins with 4024.
    int y = years->first;
    // Two pages: the years up to 4000, then those up to 11000.
    for (const int lastOfPage : {4000, 11000}) {
      console.ClearScreen();
      console.SetColour(colour::LightGrey);
      console.WriteText(heading);
      console.WriteLineBreak();
      console.WriteLineBreak();
      for (; y <= lastOfPage; y += SexagenaryYears::step) {
        const int distance = y > almanac.selectedYear ? y - almanac.selectedYear : almanac.selectedYear - y;
        // Highlights the nearest years on either side. For 1998, both 1984 (14 away) and 2044 (46
        // away) are light magenta, while 1924 (74 away) is light green. If the selected year
        // itself bears the name, it alone is highlighted, since its neighbours are exactly 60
        // away.
        console.SetColour(distance < 60 ? colour::LightMagenta : colour::LightGreen);
        // Ten cells each, years up to 11000 included: "AD" and the year in 5 cells.
        console.WriteText(y <= 0 ? AdBcYearText(y, 4, 4) + "   " : "AD" + RightAligned(y, 5) + "   ");
      }
      if (lastOfPage == 4000) {
        console.WriteLineBreak();
        console.WriteLineBreak();
        if (KeyPromptSaysLeave(console, "未完, 請按一鍵繼續 ( 'ESC' 離開 )")) return;
      } else {
        // The last page's prompt follows its last entry on the same row.
        if (KeyPromptSaysLeave(console)) return;
      }
    }
  }
}

void ShowYearToSexagenaryYear(ConsoleLayer& console, const YearAlmanac&) {
  for (;;) {
    console.ClearScreen();
    console.SetColour(colour::LightGrey);
    console.WriteText("請輸入公元年份 (AD -2636 年或以後, 按 'ENTER' 離開) : ");
    const std::string yearLine = console.ReadLineText();
    if (yearLine.empty()) return;
    const int year = ParseInteger(yearLine);
    const Result<SexagenaryPair> name = SexagenaryOfYear(year);
    // Both tests are needed before the name is dereferenced below: the year must not precede the
    // first cycle year, and the lookup must have succeeded.
    if (year < FirstCycleYear || !name) continue;

    console.WriteLineBreak();
    console.SetColour(colour::Yellow);
    console.WriteText(EraName(year) + " ");
    console.SetColour(colour::LightGreen);
    console.WriteText(IntText(EraYearNumber(year)));
    // Years up to 0 are shown in both countings, as in the prompt of the day search, where 2637 BC
    // is AD -2636.
    if (year <= 0) console.WriteText(" (AD " + IntText(year) + ")");
    console.SetColour(colour::Yellow);
    console.WriteText(" 年是 ");
    console.SetColour(colour::LightCyan);
    console.WriteText(SexagenaryName(*name) + "年");
    console.SetColour(colour::Yellow);
    console.WriteText(".");
    console.WriteLineBreak();
    console.SetColour(colour::LightGrey);
    console.WriteLineBreak();
    if (KeyPromptSaysLeave(console, YearKeyPrompt)) return;
  }
}

}  // namespace tavoli
