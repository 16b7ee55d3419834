#include "desktop/windows/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <functional>
#include <set>

#include "almanac/report_files.h"
#include "almanac/text_file.h"
#include "almanac/year_summary.h"
#include "desktop/windows/about_box.h"
#include "desktop/look/busy_cursor.h"
#include "desktop/displays/colour_memo.h"
#include "desktop/look/colours.h"
#include "desktop/program/desktop_context.h"
#include "desktop/look/fonts.h"
#include "desktop/conversions/ganzhi_day_dialog.h"
#include "desktop/conversions/ganzhi_to_year_dialog.h"
#include "desktop/displays/gregorian_month_window.h"
#include "desktop/displays/holiday_window.h"
#include "desktop/displays/lunar_month_window.h"
#include "desktop/windows/lunar_rule_window.h"
#include "desktop/conversions/lunar_to_solar_dialog.h"
#include "desktop/pure/main_window_rules.h"
#include "desktop/windows/message_window.h"
#include "desktop/windows/new_rule_window.h"
#include "desktop/displays/phase_table_window.h"
#include "desktop/program/program_end.h"
#include "desktop/pure/text_to_int.h"
#include "desktop/conversions/solar_to_lunar_dialog.h"
#include "desktop/windows/start_window.h"
#include "desktop/displays/term_table_window.h"
#include "desktop/windows/time_rule_window.h"
#include "desktop/displays/whole_year_export.h"
#include "desktop/look/window_look.h"
#include "desktop/program/year_change.h"
#include "desktop/conversions/year_to_ganzhi_dialog.h"
#include "desktop/look/text_lines.h"

namespace tavoli {

namespace {

constexpr int ClientWidth = 503;
constexpr int ClientHeight = 339;

// The keys of the menu items: the views pass them on to the menu instead of keeping them.
const std::set<int> MenuKeys{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,      Qt::Key_6,
                             Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0, Qt::Key_H,      Qt::Key_O,
                             Qt::Key_P, Qt::Key_Escape,     Qt::Key_PageUp, Qt::Key_PageDown};

void ShowOnTop(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A report file into a view; a view whose file cannot be read is emptied, so it never shows the
// year before, and the reason goes to the message window.
template <typename LoadFn>
void LoadView(DesktopContext& context, LoadFn load, const std::function<void()>& clear) {
  QString failure;
  if (!load(failure)) {
    clear();
    Refuse(context, failure, false);
  }
}

}  // namespace

TFirstMenu::TFirstMenu(DesktopContext& context) : context_(context) {
  setObjectName("TFirstMenu");
  setWindowTitle("Tavoli (視窗 1.0 版)");
  setFont(fonts::System(14));
  BuildMenus();
  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  client->setFixedSize(ClientWidth, ClientHeight);
  setCentralWidget(client);
  BuildControls(client);
  SetWindowLook(*this, ClientWidth, ClientHeight + menuBar()->sizeHint().height(), colours::Black,
                TitleButtons::SystemMenuAndMinimise, false);
  CentreOnScreen(*this);
}

QAction* TFirstMenu::AddItem(QMenu* menu, const char* name, const QString& caption, int key,
                             void (TFirstMenu::*handler)()) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  if (key != 0) item->setShortcut(QKeySequence(key));
  connect(item, &QAction::triggered, this, handler);
  return item;
}

void TFirstMenu::BuildMenus() {
  QMenuBar* MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");
  MainMenu1->setNativeMenuBar(false);
  // A light bar with dark captions; the window's black would hide them.
  QPalette bar = MainMenu1->palette();
  bar.setColor(QPalette::Window, colours::Silver);
  bar.setColor(QPalette::Button, colours::Silver);
  bar.setColor(QPalette::WindowText, colours::Black);
  bar.setColor(QPalette::ButtonText, colours::Black);
  MainMenu1->setPalette(bar);
  MainMenu1->setAutoFillBackground(true);

  QMenu* quit = MainMenu1->addMenu("離開");
  quit->setObjectName("quit");
  _minus = AddItem(quit, "_minus", "顯示上一年", Qt::Key_PageUp, &TFirstMenu::_minusClick);
  _next = AddItem(quit, "_next", "顯示下一年", Qt::Key_PageDown, &TFirstMenu::_nextClick);
  AddItem(quit, "_Return", "選擇另一年", Qt::Key_0, &TFirstMenu::_ReturnClick);
  AddItem(quit, "_exit", "結束本程式", Qt::Key_Escape, &TFirstMenu::_exitClick);

  QMenu* convert = MainMenu1->addMenu("轉換");
  convert->setObjectName("convert");
  AddItem(convert, "_ltos", "農曆日轉換為公曆日", Qt::Key_1, &TFirstMenu::_ltosClick);
  AddItem(convert, "_stol", "公曆日轉換為農曆日", Qt::Key_2, &TFirstMenu::_stolClick);
  AddItem(convert, "_kcdto", "干支日轉換為公曆日／農曆日", Qt::Key_3, &TFirstMenu::_kcdtoClick);
  AddItem(convert, "_ytokcy", "公曆年轉換為干支年", Qt::Key_4, &TFirstMenu::_ytokcyClick);
  AddItem(convert, "_kcyto", "干支年轉換為公曆年", Qt::Key_5, &TFirstMenu::_kcytoClick);

  QMenu* display = MainMenu1->addMenu("顯示");
  display->setObjectName("display");
  AddItem(display, "_outmonth", "顯示一個公曆月份", Qt::Key_6, &TFirstMenu::_outmonthClick);
  AddItem(display, "_outlunmonth", "顯示一個農曆月份", Qt::Key_7, &TFirstMenu::_outlunmonthClick);
  AddItem(display, "_outweather", "顯示廿四節氣日期及時間", Qt::Key_8, &TFirstMenu::_outweatherClick);
  AddItem(display, "_outphase", "顯示月相日期及時間", Qt::Key_9, &TFirstMenu::_outphaseClick);
  _outholiday = AddItem(display, "_outholiday", "顯示重要節日及假期", Qt::Key_H, &TFirstMenu::_outholidayClick);
  _outholiday->setEnabled(false);

  QMenu* out = MainMenu1->addMenu("輸出");
  out->setObjectName("out");
  AddItem(out, "_outhktime", "輸出全年資料到檔案", Qt::Key_O, &TFirstMenu::_outhktimeClick);
  AddItem(out, "_printhktime", "輸出全年資料到印表機", Qt::Key_P, &TFirstMenu::_printhktimeClick);

  QMenu* help = MainMenu1->addMenu("說明");
  help->setObjectName("_help");
  AddItem(help, "_newrule", "公曆制定法則", 0, &TFirstMenu::_newruleClick);
  AddItem(help, "_lunrule", "農曆制定法則", 0, &TFirstMenu::_lunruleClick);
  AddItem(help, "_timerule", "時間系統", 0, &TFirstMenu::_timeruleClick);
  AddItem(help, "_about", "關於", 0, &TFirstMenu::_aboutClick);
}

void TFirstMenu::BuildControls(QWidget* client) {
  const QFont bold = fonts::System(13, true);
  // The Gregorian year, the lunar year, the apsides and TD - UT, one line each under the other.
  syear = AddLabel(client, "syear", "公元 1997 年", colours::Lime, bold, QRect(4, 4, 97, 16),
                   Qt::AlignRight | Qt::AlignVCenter);
  lorf1 = AddLabel(client, "lorf1", "（平年）", colours::Lime, bold, QRect(103, 4, 65, 16));
  AddLabel(client, "Label3", "共有", colours::Lime, bold, QRect(52, 20, 34, 16));
  sno = AddLabel(client, "sno", "365 天.", colours::Lime, bold, QRect(86, 20, 90, 16));
  lyear = AddLabel(client, "lyear", "農曆丁丑年", colours::Aqua, bold, QRect(15, 40, 86, 16),
                   Qt::AlignRight | Qt::AlignVCenter);
  lorf2 = AddLabel(client, "lorf2", "（平年）", colours::Aqua, bold, QRect(103, 40, 65, 16));
  AddLabel(client, "Label4", "共有", colours::Aqua, bold, QRect(52, 56, 34, 16));
  lno = AddLabel(client, "lno", "354 天.", colours::Aqua, bold, QRect(86, 56, 90, 16));
  AddLabel(client, "Label5", "過近日點：", colours::White, bold, QRect(8, 76, 76, 16));
  perihelion = AddLabel(client, "perihelion", "", colours::White, bold, QRect(84, 76, 92, 16));
  AddLabel(client, "Label6", "過遠日點：", colours::White, bold, QRect(8, 92, 76, 16));
  aphelion = AddLabel(client, "aphelion", "", colours::White, bold, QRect(84, 92, 92, 16));
  AddLabel(client, "Label7", "TDT - UT =", colours::White, bold, QRect(8, 108, 72, 16));
  delt = AddLabel(client, "delt", "", colours::White, bold, QRect(80, 108, 110, 16));

  Memo2 = new QPlainTextEdit(client);
  Memo2->setObjectName("Memo2");
  Memo2->setAccessibleName("本年資料");
  Memo2->setReadOnly(true);
  Memo2->setGeometry(6, 132, 174, 200);
  Memo2->setFont(bold);
  SetBackgroundColour(*Memo2, colours::Navy);
  SetTextColour(*Memo2, colours::Yellow);
  Memo2->installEventFilter(this);

  Memo = new TColorMemo(client);
  Memo->setObjectName("Memo");
  Memo->setAccessibleName("農曆月份");
  Memo->setReadOnly(true);
  // Tall enough for the sixteen lines of a year with a leap month in the fixed-pitch face.
  Memo->setGeometry(194, 2, 302, 314);
  Memo->setFont(fonts::CourierNew(13));
  SetBackgroundColour(*Memo, colours::Purple);
  SetTextColour(*Memo, colours::Silver);
  Memo->SetColorRules(MainWindowMemoRules());
  Memo->installEventFilter(this);

  AddLabel(client, "Label1", "印表機字元大小:", colours::Yellow, fonts::CourierNew(13), QRect(194, 318, 120, 20));
  ft = new QLineEdit("9", client);
  ft->setObjectName("ft");
  ft->setAccessibleName("印表機字元大小");
  ft->setGeometry(316, 318, 26, 20);
  ft->setFont(fonts::System(13, true));
  SetBackgroundColour(*ft, colours::White);
  SetTextColour(*ft, colours::Black);
  // Only a click gives the field the keyboard, so the menu keys work as soon as the window shows.
  ft->setFocusPolicy(Qt::ClickFocus);
  connect(ft, &QLineEdit::textChanged, this, &TFirstMenu::kk);
}

void TFirstMenu::TakeUpYear() {
  const ProgramValues& values = context_.values;
  const YearLabelTexts labels = YearLabels(values.almanac);
  syear->setText(Text(labels.syear));
  lorf1->setText(Text(labels.lorf1));
  SetTextColour(*lorf1, labels.gregorianLeap ? colours::Fuchsia : colours::Lime);
  sno->setText(Text(labels.sno));
  lyear->setText(Text(labels.lyear));
  lorf2->setText(Text(labels.lorf2));
  SetTextColour(*lorf2, labels.lunarLeap ? colours::Red : colours::Aqua);
  lno->setText(Text(labels.lno));
  perihelion->setText(Text(labels.perihelion));
  aphelion->setText(Text(labels.aphelion));
  delt->setText(Text(labels.delt));

  LoadView(
      context_, [&](QString& failure) { return Memo->LoadFromFile("~c.tmp", failure, context_.reportDirectory.Handle()); },
      [&] { Memo->SetLines({}); });
  LoadView(
      context_,
      [&](QString& failure) {
        const TextFileContent notes = ReadBig5TextFile("~c2.tmp", context_.reportDirectory.Handle());
        if (!notes.result.ok) {
          failure = Text(notes.result.Message());
          return false;
        }
        Memo2->setPlainText(ToQStringList(notes.lines).join('\n'));
        return true;
      },
      [&] { Memo2->clear(); });

  _minus->setEnabled(values.SelectedYear > FirstDesktopYear);
  _next->setEnabled(values.SelectedYear < LastDesktopYear);
}

QStringList TFirstMenu::MonthListLines() const { return Memo->Lines(); }

QString TFirstMenu::PrinterFontSizeText() const { return ft->text(); }

void TFirstMenu::EnableHolidayItem(bool enabled) { _outholiday->setEnabled(enabled); }

void TFirstMenu::showEvent(QShowEvent* event) {
  setWindowTitle(QString("Tavoli－") + VersionText);
  QMainWindow::showEvent(event);
}

void TFirstMenu::closeEvent(QCloseEvent* event) {
  event->accept();
  LeaveProgram(context_);
}

bool TFirstMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && MenuKeys.contains(key->key())) {
      event->ignore();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TFirstMenu::kk() {
  if (TextToInt(ft->text().toStdString()) == 0) ft->setText("12");
}

void TFirstMenu::StepYear(int step) {
  ProgramValues& values = context_.values;
  const int year = values.SelectedYear + step;
  // The items are disabled at the ends of the range; this only guards a direct call.
  if (year < FirstDesktopYear || year > LastDesktopYear) return;
  ShowHourglass();
  HideConversionAndDisplayWindows();
  DeleteReportFiles(values.almanac, context_.reportDirectory.Handle());
  values.SelectedYear = year;
  CompileAndTakeUpYear(context_);
  activateWindow();
}

void TFirstMenu::HideConversionAndDisplayWindows() {
  WindowSet& w = context_.windows;
  for (QWidget* window : std::initializer_list<QWidget*>{w.ltos, w.stol, w.ytokcy, w.kcdto, w.kcyto, w.outmonth,
                                                         w.outlunmonth, w.outweather, w.outphase, w.outholiday}) {
    window->hide();
  }
}

void TFirstMenu::_minusClick() { StepYear(-1); }
void TFirstMenu::_nextClick() { StepYear(+1); }

void TFirstMenu::_ReturnClick() {
  DeleteReportFiles(context_.values.almanac, context_.reportDirectory.Handle());
  HideConversionAndDisplayWindows();
  hide();
  ShowOnTop(context_.windows.StartMenu);
}

void TFirstMenu::_exitClick() { LeaveProgram(context_); }

void TFirstMenu::_ltosClick() { ShowOnTop(context_.windows.ltos); }
void TFirstMenu::_stolClick() { ShowOnTop(context_.windows.stol); }
void TFirstMenu::_kcdtoClick() { ShowOnTop(context_.windows.kcdto); }
void TFirstMenu::_ytokcyClick() { ShowOnTop(context_.windows.ytokcy); }
void TFirstMenu::_kcytoClick() { ShowOnTop(context_.windows.kcyto); }
void TFirstMenu::_outmonthClick() { ShowOnTop(context_.windows.outmonth); }
void TFirstMenu::_outlunmonthClick() { ShowOnTop(context_.windows.outlunmonth); }
void TFirstMenu::_outweatherClick() { ShowOnTop(context_.windows.outweather); }
void TFirstMenu::_outphaseClick() { ShowOnTop(context_.windows.outphase); }
void TFirstMenu::_outholidayClick() { ShowOnTop(context_.windows.outholiday); }
void TFirstMenu::_outhktimeClick() { ExportWholeYearToFile(context_); }
void TFirstMenu::_printhktimeClick() { PrintWholeYear(context_); }

void TFirstMenu::_newruleClick() {
  ShowOnTop(context_.windows.newrule);
  context_.devices.BeepInformation();
}

void TFirstMenu::_lunruleClick() {
  ShowOnTop(context_.windows.lunrule);
  context_.devices.BeepInformation();
}

void TFirstMenu::_timeruleClick() {
  ShowOnTop(context_.windows.timerule);
  context_.devices.BeepInformation();
}

void TFirstMenu::_aboutClick() {
  context_.windows.AboutBox->SetVersionAndDate(VersionText, ReleaseDateText);
  ShowOnTop(context_.windows.AboutBox);
  context_.devices.BeepInformation();
}

}  // namespace tavoli
