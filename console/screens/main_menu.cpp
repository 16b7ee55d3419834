/*
 * Runs the program as two nested loops: the outer one settles a year and compiles it, the inner
 * one draws the year screen, reads a key and acts on it. The steps share ProgramValues: the loop
 * stores the key in menuKey, the dispatcher may change the key, selectedYear and yearStepped, and
 * its MenuOutcome tells the loop whether to redraw, go back or stop. A stepped year passes through
 * StartScreen and CompileStep before the year screen is drawn again.
 */
#include "console/screens/main_menu.h"

#include "almanac/holidays.h"
#include "console/screens/compile_step.h"
#include "console/screens/conversion_screens.h"
#include "console/screens/holiday_screen.h"
#include "console/screens/month_screens.h"
#include "console/screens/table_screens.h"
#include "console/screens/start_screen.h"
#include "console/screens/whole_year_output.h"
#include "console/screens/year_screen.h"

namespace tavoli {

MenuOutcome DispatchMenuKey(ConsoleLayer& console, ProgramValues& values) {
  const YearAlmanac& almanac = values.almanac;
  int& year = values.almanac.selectedYear;
  switch (values.menuKey) {
    case '1': ShowLunarToSolar(console, almanac); break;
    case '2': ShowSolarToLunar(console, almanac); break;
    case '3': ShowSexagenaryDayToDates(console, almanac); break;
    case '4': ShowSexagenaryYearToYears(console, almanac); break;
    case '5': ShowYearToSexagenaryYear(console, almanac); break;
    case '6': ShowGregorianMonth(console, almanac); break;
    case '7': ShowLunarMonth(console, almanac); break;
    case '8': ShowTermTableHKT(console, almanac); break;
    case '9': ShowPhaseTableHKT(console, almanac); break;
    case 'H':
    case 'h':  // 'H' is also the Up arrow
      if (HasHolidayList(year)) ShowHolidayScreen(console, almanac);
      break;
    case 'P':
    case 'p':  // 'P' is also the Down arrow
      ShowWholeYearOutput(console, almanac);
      values.menuKey = '9';
      break;
    case '+':
    case 'Q':  // 'Q' is also Page Down
      if (year < LastAlmanacYear) {
        ++year;
        values.yearStepped = true;
      }
      break;
    case '-':
    case 'I':  // 'I' is also Page Up
      if (year > FirstAlmanacYear) {
        --year;
        values.yearStepped = true;
      }
      break;
    default:
      break;
  }
  // Read after the switch, because 'P' has by then been replaced by '9'. As a letter it would
  // count as greater than '9' and lead to the start screen; as '9' it redraws the year screen.
  const int key = values.menuKey;
  // Comes before the key tests: '+' and '-' sort below '0', so a step made with them would
  // otherwise redraw the year screen without compiling the new year.
  if (values.yearStepped) return MenuOutcome::StartScreen;
  if (key == keycode::Escape || key == keycode::Enter) return MenuOutcome::EndProgram;
  // At the end of the year range 'Q' and 'I' step nothing and arrive here as letters, so they lead
  // to the year prompt, while '+' and '-' fall through to a redraw.
  if (key == '0' || (key > '9' && key != 'H' && key != 'h')) return MenuOutcome::StartScreen;
  return MenuOutcome::RedrawYearScreen;
}

void RunTavolid(ConsoleLayer& console) {
  ProgramValues values;
  values.systemYear = console.SystemDate().year;
  values.yearStepped = false;
  for (;;) {
    if (!StartScreen(console, values)) return;
    if (!CompileStep(console, values)) {
      console.SetColour(colour::LightGrey);
      return;
    }
    MenuOutcome outcome = MenuOutcome::RedrawYearScreen;
    while (outcome == MenuOutcome::RedrawYearScreen) {
      DrawYearScreen(console, values.almanac);
      values.menuKey = console.ReadKeyCode();
      outcome = DispatchMenuKey(console, values);
    }
    if (outcome == MenuOutcome::EndProgram) {
      console.SetColour(colour::LightGrey);
      console.WriteLineBreak();
      console.WriteLineBreak();
      return;
    }
  }
}

}  // namespace tavoli
