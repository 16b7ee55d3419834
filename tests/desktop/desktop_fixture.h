#pragma once
// Builds all windows of Tavoliw once per test, in a scratch directory of its own, with devices
// that record what the windows asked of them instead of waiting for a person.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "desktop/devices/printer_text_device.h"
#include "desktop/program/desktop_program.h"

namespace tavoli::testing {

class RecordingDevices : public DesktopDevices {
 public:
  int warnings = 0;
  int informations = 0;
  int printerSetups = 0;
  QString nextSaveFileName;  // what the save dialog answers next ("" = cancelled)
  int saveDialogs = 0;
  QString nextCalendarFileName;  // what the calendar file's save dialog answers next
  int calendarDialogs = 0;
  QString printerFailure;    // non-empty: opening the printer fails with this reason
  std::vector<int> printedFontPoints;
  std::vector<QStringList> printedJobs;

  void BeepWarning() override { ++warnings; }
  void BeepInformation() override { ++informations; }
  QString AskSaveFileName(QWidget*) override {
    ++saveDialogs;
    return nextSaveFileName;
  }
  QString AskCalendarFileName(QWidget*) override {
    ++calendarDialogs;
    return nextCalendarFileName;
  }
  QString setupChoosesFile;  // what the next printer setup chooses: a PDF file,
  QString setupChoosesPrinter;  // or a printer by its name
  QString chosenFile;
  QString chosenPrinter;
  void RunPrinterSetup(QWidget*) override {
    ++printerSetups;
    chosenFile = setupChoosesFile;
    chosenPrinter = setupChoosesPrinter;
  }
  QString ChosenPrintFile() const override { return chosenFile; }
  QString ChosenPrinterName() const override { return chosenPrinter; }
  Outcome<std::unique_ptr<PrinterTextDevice>> OpenPrinter(int fontPoints) override;
};

class DesktopFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A control or window by its object name; fails the test when there is none.
  template <typename T = QWidget>
  T* Find(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() == name) {
        if (auto* found = qobject_cast<T*>(top)) return found;
      }
      if (auto* found = top->findChild<T*>(name)) return found;
    }
    ADD_FAILURE() << "no widget named " << name;
    return nullptr;
  }

  DesktopContext& Context() { return program_->Context(); }
  // The run's private directory (made under the test's scratch directory), with a trailing "/".
  std::string ReportDirectory() const { return reportDirectory_->Path(); }

  RecordingDevices devices_;

 private:
  QTemporaryDir scratch_;
  std::unique_ptr<PrivateReportDirectory> reportDirectory_;
  QString startDirectory_;
  std::unique_ptr<DesktopProgram> program_;
};

}  // namespace tavoli::testing
