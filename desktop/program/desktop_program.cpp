#include "desktop/program/desktop_program.h"

#include "desktop/windows/start_window.h"
#include "desktop/windows/main_window.h"
#include "desktop/conversions/lunar_to_solar_dialog.h"
#include "desktop/conversions/solar_to_lunar_dialog.h"
#include "desktop/conversions/ganzhi_day_dialog.h"
#include "desktop/conversions/year_to_ganzhi_dialog.h"
#include "desktop/conversions/ganzhi_to_year_dialog.h"
#include "desktop/displays/gregorian_month_window.h"
#include "desktop/displays/lunar_month_window.h"
#include "desktop/displays/term_table_window.h"
#include "desktop/displays/phase_table_window.h"
#include "desktop/windows/about_box.h"
#include "desktop/displays/holiday_window.h"
#include "desktop/windows/message_window.h"
#include "desktop/displays/confirm_print_dialog.h"
#include "desktop/windows/new_rule_window.h"
#include "desktop/windows/lunar_rule_window.h"
#include "desktop/windows/time_rule_window.h"
#include "desktop/windows/wait_window.h"

namespace tavoli {

DesktopProgram::DesktopProgram(DesktopDevices& devices, PrivateReportDirectory& reportDirectory)
    : context_{values_, devices, reportDirectory, {}} {
  WindowSet& w = context_.windows;
  w.StartMenu = new TStartMenu(context_);
  w.FirstMenu = new TFirstMenu(context_);
  w.ltos = new Tltos(context_);
  w.stol = new Tstol(context_);
  w.kcdto = new Tkcdto(context_);
  w.ytokcy = new Tytokcy(context_);
  w.kcyto = new Tkcyto(context_);
  w.outmonth = new Toutmonth(context_);
  w.outlunmonth = new Toutlunmonth(context_);
  w.outweather = new Toutweather(context_);
  w.outphase = new Toutphase(context_);
  w.AboutBox = new TAboutBox(context_);
  w.outholiday = new Toutholiday(context_);
  w.wrong = new Twrong(context_);
  w.ConfirmPrint = new TConfirmPrint(context_);
  w.newrule = new Tnewrule(context_);
  w.lunrule = new Tlunrule(context_);
  w.timerule = new Ttimerule(context_);
  w.wait = new Twait(context_);
}

DesktopProgram::~DesktopProgram() {
  WindowSet& w = context_.windows;
  delete w.wait;
  delete w.timerule;
  delete w.lunrule;
  delete w.newrule;
  delete w.ConfirmPrint;
  delete w.wrong;
  delete w.outholiday;
  delete w.AboutBox;
  delete w.outphase;
  delete w.outweather;
  delete w.outlunmonth;
  delete w.outmonth;
  delete w.kcyto;
  delete w.ytokcy;
  delete w.kcdto;
  delete w.stol;
  delete w.ltos;
  delete w.FirstMenu;
  delete w.StartMenu;
}

void DesktopProgram::Start() { context_.windows.StartMenu->show(); }

}  // namespace tavoli
