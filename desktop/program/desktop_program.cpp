/*
 * Creates the 19 windows up front, hands each the same context, and deletes them in reverse order
 * when the program object dies. The window pointers are filled one after another during
 * construction, so a window's constructor finds null for those created after it and must not use
 * them yet. Showing the start window is a separate step, which main takes just before it enters
 * the event loop.
 */
#include "desktop/program/desktop_program.h"

#include "desktop/context/message_window.h"
#include "desktop/context/wait_window.h"
#include "desktop/conversions/lunar_to_solar_dialog.h"
#include "desktop/conversions/sexagenary_day_dialog.h"
#include "desktop/conversions/sexagenary_to_year_dialog.h"
#include "desktop/conversions/solar_to_lunar_dialog.h"
#include "desktop/conversions/year_to_sexagenary_dialog.h"
#include "desktop/displays/confirm_print_dialog.h"
#include "desktop/displays/gregorian_month_window.h"
#include "desktop/displays/holiday_window.h"
#include "desktop/displays/lunar_month_window.h"
#include "desktop/displays/phase_table_window.h"
#include "desktop/displays/term_table_window.h"
#include "desktop/windows/about_box.h"
#include "desktop/windows/gregorian_rules_window.h"
#include "desktop/windows/lunar_rules_window.h"
#include "desktop/windows/main_window.h"
#include "desktop/windows/start_window.h"
#include "desktop/windows/time_systems_window.h"

namespace tavoli {

// context_ keeps references to values_, the devices and the report directory, so the last two must
// outlive this object; main declares both before it.
DesktopProgram::DesktopProgram(DesktopDevices& devices, PrivateReportDirectory& reportDirectory)
    : context_{values_, devices, reportDirectory, {}, {}} {
  WindowSet& w = context_.windows;
  w.startWindow = new StartWindow(context_);
  w.mainWindow = new MainWindow(context_);
  w.lunarToSolar = new LunarToSolarDialog(context_);
  w.solarToLunar = new SolarToLunarDialog(context_);
  w.sexagenaryDay = new SexagenaryDayDialog(context_);
  w.yearToSexagenary = new YearToSexagenaryDialog(context_);
  w.sexagenaryToYear = new SexagenaryToYearDialog(context_);
  w.gregorianMonth = new GregorianMonthWindow(context_);
  w.lunarMonth = new LunarMonthWindow(context_);
  w.termTable = new TermTableWindow(context_);
  w.phaseTable = new PhaseTableWindow(context_);
  w.aboutBox = new AboutBox(context_);
  w.holidays = new HolidayWindow(context_);
  w.message = new MessageWindow(context_);
  w.printConfirm = new PrintConfirmDialog(context_);
  w.gregorianRules = new GregorianRulesWindow(context_);
  w.lunarRules = new LunarRulesWindow(context_);
  w.timeSystems = new TimeSystemsWindow(context_);
  w.wait = new WaitWindow(context_);
  // Comes after the last creation because the list takes the pointers as they are now; built
  // earlier it would hold nulls.
  context_.yearViews = {w.mainWindow, w.termTable, w.phaseTable, w.holidays};
}

// The windows are deleted in the body, before the members go, so context_ and values_ are still
// alive while each window's destructor runs.
DesktopProgram::~DesktopProgram() {
  WindowSet& w = context_.windows;
  delete w.wait;
  delete w.timeSystems;
  delete w.lunarRules;
  delete w.gregorianRules;
  delete w.printConfirm;
  delete w.message;
  delete w.holidays;
  delete w.aboutBox;
  delete w.phaseTable;
  delete w.termTable;
  delete w.lunarMonth;
  delete w.gregorianMonth;
  delete w.sexagenaryToYear;
  delete w.yearToSexagenary;
  delete w.sexagenaryDay;
  delete w.solarToLunar;
  delete w.lunarToSolar;
  delete w.mainWindow;
  delete w.startWindow;
}

void DesktopProgram::Start() { context_.windows.startWindow->show(); }

}  // namespace tavoli
