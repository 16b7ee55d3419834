/*
 * Builds the program's central window and routes its menu commands to the other windows and the
 * exports. Its state lives in the shared DesktopContext: TakeUpYear reads the selected year, the
 * compiled almanac and the report files from there and copies them into the labels and views. A
 * step to another year goes through StepYear, which hides the conversion and display windows and
 * deletes the old report files before the new year is compiled. An event filter on the two text
 * views lets single-key menu shortcuts work while a view holds the keyboard.
 */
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

#include "almanac/holidays.h"
#include "almanac/report_files.h"
#include "almanac/text_file.h"
#include "almanac/year_summary.h"
#include "desktop/context/desktop_context.h"
#include "desktop/context/message_window.h"
#include "desktop/context/program_end.h"
#include "desktop/context/year_change.h"
#include "desktop/conversions/lunar_to_solar_dialog.h"
#include "desktop/conversions/sexagenary_day_dialog.h"
#include "desktop/conversions/sexagenary_to_year_dialog.h"
#include "desktop/conversions/solar_to_lunar_dialog.h"
#include "desktop/conversions/year_to_sexagenary_dialog.h"
#include "desktop/displays/colour_memo.h"
#include "desktop/displays/gregorian_month_window.h"
#include "desktop/displays/holiday_window.h"
#include "desktop/displays/lunar_month_window.h"
#include "desktop/displays/phase_table_window.h"
#include "desktop/displays/term_table_window.h"
#include "desktop/look/busy_cursor.h"
#include "desktop/look/colours.h"
#include "desktop/look/fonts.h"
#include "desktop/look/line_spacing.h"
#include "desktop/look/text_lines.h"
#include "desktop/look/window_look.h"
#include "desktop/pure/main_window_rules.h"
#include "desktop/pure/text_to_int.h"
#include "desktop/windows/about_box.h"
#include "desktop/windows/calendar_file_export.h"
#include "desktop/windows/gregorian_rules_window.h"
#include "desktop/windows/lunar_rules_window.h"
#include "desktop/windows/start_window.h"
#include "desktop/windows/time_systems_window.h"
#include "desktop/windows/whole_year_export.h"

namespace tavoli {

namespace {

constexpr int ClientWidth = 503;
constexpr int ClientHeight = 339;

// Dereferences the pointer, so the window must already have been entered in the context's window
// set.
void ShowOnTop(QWidget* window) { BringToFront(*window); }

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A report file into a view; a view whose file cannot be read is emptied, so it never shows the
// year before, and the reason goes to the message window.
template <typename LoadFn>
void LoadView(DesktopContext& context, LoadFn load, const std::function<void()>& clear) {
  // The load result lives only inside this if, and its failure message is read after the view has
  // been cleared.
  if (const Outcome<> loaded = load(); !loaded) {
    clear();
    Refuse(context, Text(loaded.failure().message), false);
  }
}

}  // namespace

MainWindow::MainWindow(DesktopContext& context) : context_(context) {
  setObjectName("TFirstMenu");
  setWindowTitle("Tavoli (視窗 1.0 版)");
  setFont(fonts::System(14));
  // The menus come first because the window's height, set further down, includes the height of the
  // menu bar.
  BuildMenus();
  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  client->setFixedSize(ClientWidth, ClientHeight);
  setCentralWidget(client);
  BuildControls(client);
  // The client area keeps its 503 by 339 pixels; the menu bar's height is added on top, since the
  // bar stands inside the same window.
  SetWindowLook(*this, ClientWidth, ClientHeight + menuBar()->sizeHint().height(), colours::Black,
                TitleButtons::SystemMenuAndMinimise, false);
  CentreOnScreen(*this);
}

QAction* MainWindow::AddItem(QMenu* menu, const char* name, const QString& caption, int key,
                             void (MainWindow::*handler)()) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  // A key of 0 means that the item has no shortcut and is reached through the menu only.
  if (key != 0) item->setShortcut(QKeySequence(key));
  connect(item, &QAction::triggered, this, handler);
  return item;
}

void MainWindow::BuildMenus() {
  QMenuBar* menus = menuBar();
  menus->setObjectName("MainMenu1");
  // Keeps the bar inside the window even on platforms with a global menu bar, so that its colours
  // and its share of the window height hold.
  menus->setNativeMenuBar(false);
  // A light bar with dark captions; the window's black would hide them.
  QPalette bar = menus->palette();
  // Both the window and the button roles are set, so the captions stay readable whichever pair the
  // style draws with.
  bar.setColor(QPalette::Window, colours::Silver);
  bar.setColor(QPalette::Button, colours::Silver);
  bar.setColor(QPalette::WindowText, colours::Black);
  bar.setColor(QPalette::ButtonText, colours::Black);
  menus->setPalette(bar);
  menus->setAutoFillBackground(true);

  QMenu* quit = menus->addMenu("離開");
  quit->setObjectName("quit");
  // This item and the next are kept as members because TakeUpYear disables them at the ends of the
  // year range. Their shortcuts are bare keys that a text view would normally use for scrolling,
  // which is why the views carry an event filter.
  previousYearItem_ = AddItem(quit, "_minus", "顯示上一年", Qt::Key_PageUp, &MainWindow::OnPreviousYear);
  nextYearItem_ = AddItem(quit, "_next", "顯示下一年", Qt::Key_PageDown, &MainWindow::OnNextYear);
  AddItem(quit, "_Return", "選擇另一年", Qt::Key_0, &MainWindow::OnAnotherYear);
  AddItem(quit, "_exit", "結束本程式", Qt::Key_Escape, &MainWindow::OnEndProgram);

  QMenu* convert = menus->addMenu("轉換");
  convert->setObjectName("convert");
  AddItem(convert, "_ltos", "農曆日轉換為公曆日", Qt::Key_1, &MainWindow::OnLunarToSolar);
  AddItem(convert, "_stol", "公曆日轉換為農曆日", Qt::Key_2, &MainWindow::OnSolarToLunar);
  AddItem(convert, "_kcdto", "干支日轉換為公曆日／農曆日", Qt::Key_3, &MainWindow::OnSexagenaryDay);
  AddItem(convert, "_ytokcy", "公曆年轉換為干支年", Qt::Key_4, &MainWindow::OnYearToSexagenary);
  AddItem(convert, "_kcyto", "干支年轉換為公曆年", Qt::Key_5, &MainWindow::OnSexagenaryToYear);

  QMenu* display = menus->addMenu("顯示");
  display->setObjectName("display");
  AddItem(display, "_outmonth", "顯示一個公曆月份", Qt::Key_6, &MainWindow::OnGregorianMonth);
  AddItem(display, "_outlunmonth", "顯示一個農曆月份", Qt::Key_7, &MainWindow::OnLunarMonth);
  AddItem(display, "_outweather", "顯示廿四節氣日期及時間", Qt::Key_8, &MainWindow::OnTermTable);
  AddItem(display, "_outphase", "顯示月相日期及時間", Qt::Key_9, &MainWindow::OnPhaseTable);
  holidaysItem_ = AddItem(display, "_outholiday", "顯示重要節日及假期", Qt::Key_H, &MainWindow::OnHolidays);
  // Stays disabled until TakeUpYear has asked whether the selected year has a holiday list.
  holidaysItem_->setEnabled(false);

  QMenu* out = menus->addMenu("輸出");
  out->setObjectName("out");
  AddItem(out, "_outhktime", "輸出全年資料到檔案", Qt::Key_O, &MainWindow::OnExportToFile);
  AddItem(out, "_printhktime", "輸出全年資料到印表機", Qt::Key_P, &MainWindow::OnPrintWholeYear);
  AddItem(out, "_outicalendar", CalendarFileItemText, 0, &MainWindow::OnExportCalendarFile);

  QMenu* help = menus->addMenu("說明");
  help->setObjectName("_help");
  AddItem(help, "_newrule", "公曆制定法則", 0, &MainWindow::OnGregorianRules);
  AddItem(help, "_lunrule", "農曆制定法則", 0, &MainWindow::OnLunarRules);
  AddItem(help, "_timerule", "時間系統", 0, &MainWindow::OnTimeSystems);
  AddItem(help, "_about", "關於", 0, &MainWindow::OnAbout);
}

// Places the controls at fixed pixel positions inside the client area. The year texts given here
// are only starting values, which TakeUpYear replaces; the perihelion, aphelion and
// time-difference labels start empty. Labels whose pointer is not kept never change.
void MainWindow::BuildControls(QWidget* client) {
  const QFont bold = fonts::System(13, true);
  // The Gregorian year, the lunar year, the apsides and TD - UT, one line each under the other.
  gregorianYear_ = AddLabel(client, "syear", "公元 1997 年", colours::Lime, bold, QRect(4, 4, 97, 16),
                   Qt::AlignRight | Qt::AlignVCenter);
  gregorianYearKind_ = AddLabel(client, "lorf1", "（平年）", colours::Lime, bold, QRect(103, 4, 65, 16));
  AddLabel(client, "Label3", "共有", colours::Lime, bold, QRect(52, 20, 34, 16));
  gregorianDays_ = AddLabel(client, "sno", "365 天.", colours::Lime, bold, QRect(86, 20, 90, 16));
  lunarYear_ = AddLabel(client, "lyear", "農曆丁丑年", colours::Aqua, bold, QRect(15, 40, 86, 16),
                   Qt::AlignRight | Qt::AlignVCenter);
  lunarYearKind_ = AddLabel(client, "lorf2", "（平年）", colours::Aqua, bold, QRect(103, 40, 65, 16));
  AddLabel(client, "Label4", "共有", colours::Aqua, bold, QRect(52, 56, 34, 16));
  lunarDays_ = AddLabel(client, "lno", "354 天.", colours::Aqua, bold, QRect(86, 56, 90, 16));
  AddLabel(client, "Label5", "過近日點：", colours::White, bold, QRect(8, 76, 76, 16));
  perihelion_ = AddLabel(client, "perihelion", "", colours::White, bold, QRect(84, 76, 92, 16));
  AddLabel(client, "Label6", "過遠日點：", colours::White, bold, QRect(8, 92, 76, 16));
  aphelion_ = AddLabel(client, "aphelion", "", colours::White, bold, QRect(84, 92, 92, 16));
  AddLabel(client, "Label7", "TDT - UT =", colours::White, bold, QRect(8, 108, 72, 16));
  deltaT_ = AddLabel(client, "delt", "", colours::White, bold, QRect(80, 108, 110, 16));

  yearNotes_ = new QPlainTextEdit(client);
  // Lines of Chinese at the Latin face's spacing, so that every line of the notes shows.
  SpaceLines(*yearNotes_, 0);
  yearNotes_->document()->setDocumentMargin(1);
  yearNotes_->setObjectName("Memo2");
  yearNotes_->setAccessibleName("本年資料");
  yearNotes_->setReadOnly(true);
  yearNotes_->setGeometry(6, 132, 174, 200);
  yearNotes_->setFont(bold);
  SetBackgroundColour(*yearNotes_, colours::Navy);
  SetTextColour(*yearNotes_, colours::Yellow);
  // Installed on this view and on the month list, but not on the size field, so that digits typed
  // into the field stay there instead of opening a menu item.
  yearNotes_->installEventFilter(this);

  monthList_ = new ColourMemo(client);
  monthList_->setObjectName("Memo");
  monthList_->setAccessibleName("農曆月份");
  monthList_->setReadOnly(true);
  // Tall enough for the sixteen lines of a year with a leap month in the fixed-pitch face.
  monthList_->setGeometry(194, 2, 302, 314);
  monthList_->setFont(fonts::CourierNew(13));
  SetBackgroundColour(*monthList_, colours::Purple);
  SetTextColour(*monthList_, colours::Silver);
  // The rules are set once here; TakeUpYear later changes only the text.
  monthList_->SetColorRules(MainWindowMemoRules());
  monthList_->installEventFilter(this);

  AddLabel(client, "Label1", "印表機字元大小:", colours::Yellow, fonts::CourierNew(13), QRect(194, 318, 120, 20));
  printerFontSize_ = new QLineEdit("9", client);
  printerFontSize_->setObjectName("ft");
  printerFontSize_->setAccessibleName("印表機字元大小");
  printerFontSize_->setGeometry(316, 318, 26, 20);
  printerFontSize_->setFont(fonts::System(13, true));
  SetBackgroundColour(*printerFontSize_, colours::White);
  SetTextColour(*printerFontSize_, colours::Black);
  // Only a click gives the field the keyboard, so the menu keys work as soon as the window shows.
  printerFontSize_->setFocusPolicy(Qt::ClickFocus);
  // Connected after the field has received its "9", so the handler runs only for later changes.
  connect(printerFontSize_, &QLineEdit::textChanged, this, &MainWindow::OnPrinterFontSizeChanged);
}

// The month list and the notes are read from the report files whether or not all of them were
// written: the year change tells of a file that failed.
void MainWindow::TakeUpYear(bool) {
  // Expects the context to hold the new year already: the labels come from the almanac in memory,
  // the two views from the report files on disk.
  const DesktopValues& values = context_.values;
  holidaysItem_->setEnabled(HasHolidayList(values.selectedYear));
  const YearLabelTexts labels = YearLabels(values.almanac);
  gregorianYear_->setText(Text(labels.gregorianYear));
  gregorianYearKind_->setText(Text(labels.gregorianYearKind));
  // The colour is set in both cases, because the label may still carry the leap colour of the year
  // shown before.
  SetTextColour(*gregorianYearKind_, labels.gregorianLeap ? colours::Fuchsia : colours::Lime);
  gregorianDays_->setText(Text(labels.gregorianYearDays));
  lunarYear_->setText(Text(labels.lunarYear));
  lunarYearKind_->setText(Text(labels.lunarYearKind));
  SetTextColour(*lunarYearKind_, labels.lunarLeap ? colours::Red : colours::Aqua);
  lunarDays_->setText(Text(labels.lunarYearDays));
  perihelion_->setText(Text(labels.perihelion));
  aphelion_->setText(Text(labels.aphelion));
  deltaT_->setText(Text(labels.tdMinusUt));

  // The file is opened by its name relative to the report directory's handle, the same handle that
  // the deletion in StepYear uses.
  LoadView(
      context_, [&] { return monthList_->LoadFromFile(MonthListFileName, context_.reportDirectory.Handle()); },
      [&] { monthList_->SetLines({}); });
  LoadView(
      context_,
      [&]() -> Outcome<> {
        const FileOutcome<TextLines> notes = ReadBig5TextFile(YearNotesFileName, context_.reportDirectory.Handle());
        // The text reader reports a FileOutcome, but LoadView reads a failure's message as a
        // field, so the failure is repacked as a plain one.
        if (!notes) return Failure{notes.failure().Message()};
        yearNotes_->setPlainText(ToQStringList(*notes).join('\n'));
        return Done{};
      },
      [&] { yearNotes_->clear(); });

  // At FirstDesktopYear the previous-year item goes off while the next-year item follows its own
  // test; a disabled item's shortcut is off as well, so the page keys stop at the same ends.
  previousYearItem_->setEnabled(values.selectedYear > FirstDesktopYear);
  nextYearItem_->setEnabled(values.selectedYear < LastDesktopYear);
}

QStringList MainWindow::MonthListLines() const { return monthList_->Lines(); }

QString MainWindow::PrinterFontSizeText() const { return printerFontSize_->text(); }

void MainWindow::showEvent(QShowEvent* event) {
  // Replaces the constructor's title each time the window is shown, so the title carries
  // VersionText.
  setWindowTitle(QString("Tavoli－") + VersionText);
  QMainWindow::showEvent(event);
}

// Closing by the title bar takes the same way out as the menu's end item: both call LeaveProgram.
void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  LeaveProgram(context_);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Qt sends ShortcutOverride to the focused widget before it tries the shortcuts. If the widget
  // accepts it, the key goes to the widget as ordinary input. Ignoring the event and returning
  // true keeps the view from claiming the key, so the menu item gets it.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is dropped, so a 6 typed on the keypad passes the test just like the 6 of
    // the main row.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // Only bare keys are taken from the view; combinations such as Ctrl+C still reach it, so
    // marked text can be copied.
    if (modifiers == Qt::NoModifier && IsMenuKey(key->key())) {
      event->ignore();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// The views pass the keys of the menu items on to the menu instead of keeping them.
bool MainWindow::IsMenuKey(int key) const {
  const QKeySequence pressed(key);
  // The search goes through the whole tree of children, so actions owned by the menus are found
  // and a shortcut added through AddItem needs no entry here. Disabled items count too.
  for (const QAction* item : findChildren<QAction*>()) {
    if (item->shortcut() == pressed) return true;
  }
  return false;
}

void MainWindow::OnPrinterFontSizeChanged() {
  // Text that reads as 0, such as an empty field or "abc", is replaced at once by "12". setText
  // raises textChanged again, but the second call reads 12 and stops, so the handler does not
  // loop.
  if (TextToInt(printerFontSize_->text().toStdString()) == 0) printerFontSize_->setText("12");
}

// Moves to a neighbouring year; step is -1 or +1 from the menu. The order matters: the old files
// are deleted with the almanac they belong to, then the year is changed, then the new one is
// compiled.
void MainWindow::StepYear(int step) {
  DesktopValues& values = context_.values;
  const int year = values.selectedYear + step;
  // The items are disabled at the ends of the range; this only guards a direct call.
  if (year < FirstDesktopYear || year > LastDesktopYear) return;
  ShowHourglass();
  // Done before the year changes, so that no conversion or display window stays open over the data
  // while it is replaced.
  HideConversionAndDisplayWindows();
  values.reportFilesMeant = false;
  DeleteReportFiles(values.almanac, context_.reportDirectory.Handle());
  values.selectedYear = year;
  CompileAndTakeUpYear(context_);
  // Other windows have been hidden on the way, so the keyboard is asked back for this one.
  activateWindow();
}

void MainWindow::HideConversionAndDisplayWindows() {
  WindowSet& w = context_.windows;
  // The list is typed as QWidget* because the windows are of different classes. Each pointer is
  // used without a test, so the whole set must be filled before a year change. The help windows
  // and the about box are not listed and stay open.
  for (QWidget* window : std::initializer_list<QWidget*>{w.lunarToSolar, w.solarToLunar, w.yearToSexagenary, w.sexagenaryDay, w.sexagenaryToYear, w.gregorianMonth,
                                                         w.lunarMonth, w.termTable, w.phaseTable, w.holidays}) {
    window->hide();
  }
}

void MainWindow::OnPreviousYear() { StepYear(-1); }
void MainWindow::OnNextYear() { StepYear(+1); }

// Clears up as StepYear does but compiles nothing and leaves selectedYear as it is; the start
// window takes over from here.
void MainWindow::OnAnotherYear() {
  context_.values.reportFilesMeant = false;
  DeleteReportFiles(context_.values.almanac, context_.reportDirectory.Handle());
  HideConversionAndDisplayWindows();
  // Hiding sends no close event, so closeEvent does not run and the program goes on.
  hide();
  ShowOnTop(context_.windows.startWindow);
}

void MainWindow::OnEndProgram() { LeaveProgram(context_); }

// The handlers from here on read the window pointer at the moment of the click, so the other
// windows may be created after this one. They show existing windows and do not create any.
void MainWindow::OnLunarToSolar() { ShowOnTop(context_.windows.lunarToSolar); }
void MainWindow::OnSolarToLunar() { ShowOnTop(context_.windows.solarToLunar); }
void MainWindow::OnSexagenaryDay() { ShowOnTop(context_.windows.sexagenaryDay); }
void MainWindow::OnYearToSexagenary() { ShowOnTop(context_.windows.yearToSexagenary); }
void MainWindow::OnSexagenaryToYear() { ShowOnTop(context_.windows.sexagenaryToYear); }
void MainWindow::OnGregorianMonth() { ShowOnTop(context_.windows.gregorianMonth); }
void MainWindow::OnLunarMonth() { ShowOnTop(context_.windows.lunarMonth); }
void MainWindow::OnTermTable() { ShowOnTop(context_.windows.termTable); }
void MainWindow::OnPhaseTable() { ShowOnTop(context_.windows.phaseTable); }
void MainWindow::OnHolidays() { ShowOnTop(context_.windows.holidays); }
void MainWindow::OnExportToFile() { ExportWholeYearToFile(context_); }
void MainWindow::OnPrintWholeYear() { PrintWholeYear(context_); }
void MainWindow::OnExportCalendarFile() { ExportCalendarFile(context_); }

void MainWindow::OnGregorianRules() {
  ShowOnTop(context_.windows.gregorianRules);
  context_.devices.BeepInformation();
}

void MainWindow::OnLunarRules() {
  ShowOnTop(context_.windows.lunarRules);
  context_.devices.BeepInformation();
}

void MainWindow::OnTimeSystems() {
  ShowOnTop(context_.windows.timeSystems);
  context_.devices.BeepInformation();
}

void MainWindow::OnAbout() {
  // The texts are set before the box is shown, so its built-in starting texts do not appear.
  context_.windows.aboutBox->SetVersionAndDate(VersionText, ReleaseDateText);
  ShowOnTop(context_.windows.aboutBox);
  context_.devices.BeepInformation();
}

}  // namespace tavoli
