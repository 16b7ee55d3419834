#pragma once
// The windows with a year chosen as a user chooses it: typed into the start window and "確定"
// pressed.
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <filesystem>

#include "almanac/text_format.h"
#include "desktop/context/desktop_context.h"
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
#include "desktop/look/text_lines.h"
#include "desktop/windows/about_box.h"
#include "desktop/windows/gregorian_rules_window.h"
#include "desktop/windows/lunar_rules_window.h"
#include "desktop/windows/main_window.h"
#include "desktop/windows/start_window.h"
#include "desktop/windows/time_systems_window.h"
#include "desktop_fixture.h"

namespace tavoli::testing {

class YearFixture : public DesktopFixture {
 protected:
  // A control of one window (names such as "Label1" or "Memo" recur in several windows).
  template <typename T = QWidget>
  T* In(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << window->objectName().toStdString() << " has no " << name;
    return found;
  }
  template <typename T = QWidget>
  T* InStart(const char* name) { return In<T>(Context().windows.startWindow, name); }
  template <typename T = QWidget>
  T* InMain(const char* name) { return In<T>(Context().windows.mainWindow, name); }

  void EnterYear(const QString& text) {
    InStart<QLineEdit>("YearEdit")->setText(text);
    QTest::mouseClick(InStart<QPushButton>("OK"), Qt::LeftButton);
  }

  // The first compile of a test, with the start window shown as at program start.
  void StartWithYear(int year) {
    Context().windows.startWindow->show();
    EnterYear(QString::number(year));
    ASSERT_EQ(Context().values.almanac.selectedYear, year);
  }

  // Shows the main window and makes it the active window, so that its keys reach its menu.
  void ActivateMainWindow() {
    QWidget* main = Context().windows.mainWindow;
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  }

  // The files in the report directory, but for the record of the process.
  std::vector<std::string> ReportDirectoryFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ReportDirectory())) {
      if (entry.path().filename() != ProcessRecordName) names.push_back(entry.path().filename().string());
    }
    return names;
  }
};

}  // namespace tavoli::testing
