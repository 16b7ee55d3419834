#pragma once
// What every window of Tavoliw is given: the program-wide values, the devices, and the other
// windows (all created once at start and afterwards only shown and hidden).
#include "desktop/program/desktop_devices.h"
#include "desktop/program/program_values.h"
#include "desktop/program/report_directory.h"

namespace tavoli {

class TStartMenu;
class TFirstMenu;
class Tltos;
class Tstol;
class Tkcdto;
class Tytokcy;
class Tkcyto;
class Toutmonth;
class Toutlunmonth;
class Toutweather;
class Toutphase;
class TAboutBox;
class Toutholiday;
class Twrong;
class TConfirmPrint;
class Tnewrule;
class Tlunrule;
class Ttimerule;
class Twait;

// In the order the windows are created.
struct WindowSet {
  TStartMenu* StartMenu = nullptr;
  TFirstMenu* FirstMenu = nullptr;
  Tltos* ltos = nullptr;
  Tstol* stol = nullptr;
  Tkcdto* kcdto = nullptr;
  Tytokcy* ytokcy = nullptr;
  Tkcyto* kcyto = nullptr;
  Toutmonth* outmonth = nullptr;
  Toutlunmonth* outlunmonth = nullptr;
  Toutweather* outweather = nullptr;
  Toutphase* outphase = nullptr;
  TAboutBox* AboutBox = nullptr;
  Toutholiday* outholiday = nullptr;
  Twrong* wrong = nullptr;
  TConfirmPrint* ConfirmPrint = nullptr;
  Tnewrule* newrule = nullptr;
  Tlunrule* lunrule = nullptr;
  Ttimerule* timerule = nullptr;
  Twait* wait = nullptr;
};

struct DesktopContext {
  ProgramValues& values;
  DesktopDevices& devices;
  // This run's private directory, where the report files are written and read.
  PrivateReportDirectory& reportDirectory;
  WindowSet windows;
};

}  // namespace tavoli
