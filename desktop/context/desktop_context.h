#pragma once
// What every window of Tavoliw is given: the program-wide values, the devices, and the other
// windows (all created once at start by the program and afterwards only shown and hidden; named
// here, not included, since they stand above).
#include <vector>

#include "desktop/context/desktop_values.h"
#include "desktop/context/report_directory.h"
#include "desktop/context/year_view.h"
#include "desktop/devices/desktop_devices.h"

namespace tavoli {

class StartWindow;
class MainWindow;
class LunarToSolarDialog;
class SolarToLunarDialog;
class SexagenaryDayDialog;
class YearToSexagenaryDialog;
class SexagenaryToYearDialog;
class GregorianMonthWindow;
class LunarMonthWindow;
class TermTableWindow;
class PhaseTableWindow;
class AboutBox;
class HolidayWindow;
class MessageWindow;
class PrintConfirmDialog;
class GregorianRulesWindow;
class LunarRulesWindow;
class TimeSystemsWindow;
class WaitWindow;

// In the order the windows are created.
struct WindowSet {
  StartWindow* startWindow = nullptr;
  MainWindow* mainWindow = nullptr;
  LunarToSolarDialog* lunarToSolar = nullptr;
  SolarToLunarDialog* solarToLunar = nullptr;
  SexagenaryDayDialog* sexagenaryDay = nullptr;
  YearToSexagenaryDialog* yearToSexagenary = nullptr;
  SexagenaryToYearDialog* sexagenaryToYear = nullptr;
  GregorianMonthWindow* gregorianMonth = nullptr;
  LunarMonthWindow* lunarMonth = nullptr;
  TermTableWindow* termTable = nullptr;
  PhaseTableWindow* phaseTable = nullptr;
  AboutBox* aboutBox = nullptr;
  HolidayWindow* holidays = nullptr;
  MessageWindow* message = nullptr;
  PrintConfirmDialog* printConfirm = nullptr;
  GregorianRulesWindow* gregorianRules = nullptr;
  LunarRulesWindow* lunarRules = nullptr;
  TimeSystemsWindow* timeSystems = nullptr;
  WaitWindow* wait = nullptr;
};

struct DesktopContext {
  DesktopValues& values;
  DesktopDevices& devices;
  // This run's private directory, where the report files are written and read.
  PrivateReportDirectory& reportDirectory;
  WindowSet windows;
  // The windows that take up every new year, in the order they do: the main window, then the
  // tables. The program fills it in as it makes them.
  std::vector<YearView*> yearViews;
};

}  // namespace tavoli
