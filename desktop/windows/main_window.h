#pragma once
#include <QMainWindow>
#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tavoli {

struct DesktopContext;
class TColorMemo;

// The compiled year: its summary and notes on the left, the list of its lunar months on the right,
// the printer font size field, and the menu bar whose items answer plain keys.
class TFirstMenu : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFirstMenu(DesktopContext& context);

  // Shows the compiled year: labels, the month list and the notes, the year-stepping items.
  void TakeUpYear();
  // The lines of the month list view.
  QStringList MonthListLines() const;
  // The printer font size field.
  QString PrinterFontSizeText() const;
  // "顯示重要節日及假期" is offered only for the years that have a holiday list.
  void EnableHolidayItem(bool enabled);

 public slots:
  void _minusClick();
  void _nextClick();
  void _ReturnClick();
  void _exitClick();
  void _ltosClick();
  void _stolClick();
  void _kcdtoClick();
  void _ytokcyClick();
  void _kcytoClick();
  void _outmonthClick();
  void _outlunmonthClick();
  void _outweatherClick();
  void _outphaseClick();
  void _outholidayClick();
  void _outhktimeClick();
  void _printhktimeClick();
  void _newruleClick();
  void _lunruleClick();
  void _timeruleClick();
  void _aboutClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption, int key, void (TFirstMenu::*handler)());
  void BuildMenus();
  void BuildControls(QWidget* client);
  void StepYear(int step);
  void HideConversionAndDisplayWindows();
  void kk();

  DesktopContext& context_;
  QLabel* syear;
  QLabel* lorf1;
  QLabel* sno;
  QLabel* lyear;
  QLabel* lorf2;
  QLabel* lno;
  QLabel* perihelion;
  QLabel* aphelion;
  QLabel* delt;
  QLineEdit* ft;
  QPlainTextEdit* Memo2;
  TColorMemo* Memo;
  QAction* _minus;
  QAction* _next;
  QAction* _outholiday;
};

}  // namespace tavoli
