#pragma once
#include <QMainWindow>
#include <QStringList>

#include "desktop/context/year_view.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tavoli {

struct DesktopContext;
class ColourMemo;

// The compiled year: its summary and notes on the left, the list of its lunar months on the right,
// the printer font size field, and the menu bar whose items answer plain keys.
class MainWindow : public QMainWindow, public YearView {
  Q_OBJECT

 public:
  explicit MainWindow(DesktopContext& context);

  // Shows the compiled year: labels, the month list and the notes, the year-stepping items, and
  // "顯示重要節日及假期" only for the years that have a holiday list.
  void TakeUpYear(bool reportFilesWritten) override;
  // The lines of the month list view.
  QStringList MonthListLines() const;
  // The printer font size field.
  QString PrinterFontSizeText() const;

 public slots:
  void OnPreviousYear();
  void OnNextYear();
  void OnAnotherYear();
  void OnEndProgram();
  void OnLunarToSolar();
  void OnSolarToLunar();
  void OnSexagenaryDay();
  void OnYearToSexagenary();
  void OnSexagenaryToYear();
  void OnGregorianMonth();
  void OnLunarMonth();
  void OnTermTable();
  void OnPhaseTable();
  void OnHolidays();
  void OnExportToFile();
  void OnPrintWholeYear();
  void OnExportCalendarFile();
  void OnGregorianRules();
  void OnLunarRules();
  void OnTimeSystems();
  void OnAbout();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption, int key, void (MainWindow::*handler)());
  void BuildMenus();
  void BuildControls(QWidget* client);
  void StepYear(int step);
  void HideConversionAndDisplayWindows();
  bool IsMenuKey(int key) const;
  void OnPrinterFontSizeChanged();

  DesktopContext& context_;
  QLabel* gregorianYear_;
  QLabel* gregorianYearKind_;
  QLabel* gregorianDays_;
  QLabel* lunarYear_;
  QLabel* lunarYearKind_;
  QLabel* lunarDays_;
  QLabel* perihelion_;
  QLabel* aphelion_;
  QLabel* deltaT_;
  QLineEdit* printerFontSize_;
  QPlainTextEdit* yearNotes_;
  ColourMemo* monthList_;
  QAction* previousYearItem_;
  QAction* nextYearItem_;
  QAction* holidaysItem_;
};

}  // namespace tavoli
