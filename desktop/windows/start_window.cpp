/*
 * Lets the user pick a year and start work on it, or leave the program. The year lives in two
 * places: the text of the edit field and selectedYear in the shared context values. Step buttons
 * and the system year button change only the text; OnConfirm copies it to selectedYear, tests the
 * range, compiles and hands over to the main window. Activating the window runs the other way,
 * writing selectedYear back into the field. The constructor must build the controls before
 * SetUpAtCreation, which writes through the pointers they are stored in.
 */
#include "desktop/windows/start_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "almanac/credits.h"
#include "almanac/text_format.h"
#include "desktop/context/desktop_context.h"
#include "desktop/context/message_window.h"
#include "desktop/context/program_end.h"
#include "desktop/context/system_date.h"
#include "desktop/context/wait_window.h"
#include "desktop/context/year_change.h"
#include "desktop/look/accessible_names.h"
#include "desktop/look/busy_cursor.h"
#include "desktop/look/colours.h"
#include "desktop/look/fonts.h"
#include "desktop/look/text_lines.h"
#include "desktop/look/window_look.h"
#include "desktop/pure/text_to_int.h"
#include "desktop/windows/main_window.h"

namespace tavoli {

namespace {

// States the limits as fixed text, as the label "Label8" does, so a change of FirstDesktopYear or
// LastDesktopYear needs both texts changed too.
constexpr const char* RangeRefusal = "輸入年份必須為公元-103年至4000年.";

// The year of the one "today" of the programs, which also holds a clock set to any year; "" for a
// clock outside the years taken here, whose year the four places of the field would cut (11005
// to 1100).
QString SystemYearText() {
  const int year = SystemDate().year;
  return year >= FirstDesktopYear && year <= LastDesktopYear ? QString::number(year) : QString();
}

int ReadYear(const QLineEdit& edit) { return TextToInt(edit.text().toStdString()); }

}  // namespace

StartWindow::StartWindow(DesktopContext& context) : context_(context) {
  InstallWindowRoles();
  setObjectName("TStartMenu");
  setWindowTitle("Tavoli");
  SetWindowLook(*this, 524, 312, colours::Black, TitleButtons::SystemMenuAndMinimise, false);
  setFont(fonts::System(14));
  BuildControls();
  CentreOnScreen(*this);
  SetUpAtCreation();
}

// Lays the children out in fixed pixels for the 524 by 312 window. The version and date labels
// start where their neighbours end (12 + 58 = 70, 12 + 100 = 112), so each pair reads as one line.
// Their texts here last only until SetUpAtCreation replaces them.
void StartWindow::BuildControls() {
  const QFont bold = fonts::System(13, true);
  AddLabel(this, "label1", "Tavoli－", colours::Aqua, bold, QRect(12, 8, 58, 18));
  version_ = AddLabel(this, "ver", "中文視窗 1.0 版", colours::Aqua, bold, QRect(70, 8, 240, 18));
  AddLabel(this, "label2", ToQString(AuthorCredit), colours::Lime, bold, QRect(12, 28, 100, 18));
  releaseDate_ = AddLabel(this, "birth", "一九九七年十二月三十一日", colours::Lime, bold, QRect(112, 28, 199, 18));
  AddLabel(this, "Label3", ToQString(SourcesHeading), colours::White, bold, QRect(12, 54, 300, 18));
  const char* const sourceLabels[] = {"Label4", "Label5", "Label6"};
  for (int i = 0; i < 3; ++i) {
    AddLabel(this, sourceLabels[i], ToQString(SourceLines[i]), colours::White, bold, QRect(12, 72 + 18 * i, 508, 18));
  }
  AddLabel(this, "Label7", "謹以此程式送給我的學生及同事.", colours::Red, bold, QRect(12, 134, 400, 18));
  AddLabel(this, "Label8", "本程式只接受公元前 104 年 (AD -103) 至 公元 4000 年", colours::Yellow, bold,
           QRect(12, 158, 500, 18));
  AddLabel(this, "Label9", "請輸入年份:", colours::Yellow, bold, QRect(12, 184, 90, 22));

  yearEdit_ = new QLineEdit("0", this);
  yearEdit_->setObjectName("YearEdit");
  yearEdit_->setAccessibleName("請輸入年份");
  // Four places are just enough for the longest accepted years, "-103" and "4000"; setText cuts
  // anything longer.
  yearEdit_->setMaxLength(4);
  yearEdit_->setGeometry(104, 184, 64, 22);
  // A white field, as edit fields are, inside the black window.
  SetBackgroundColour(*yearEdit_, colours::White);
  SetTextColour(*yearEdit_, colours::Black);

  // "+1"/"-1", "+10"/"-10", "+100"/"-100" above "+5"/"-5", "+50"/"-50", "+500"/"-500".
  const struct {
    const char* name;
    int step;
  } steps[2][6] = {
      {{"addyear", 1}, {"minusyear", -1}, {"add10", 10}, {"minus10", -10}, {"add100", 100}, {"minus100", -100}},
      {{"add5", 5}, {"minus5", -5}, {"add50", 50}, {"minus50", -50}, {"add500", 500}, {"minus500", -500}},
  };
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 6; ++column) {
      // Cells are 50 by 28 pixels with a gap of 2: "add50" in row 1, column 2 lands at x = 104 +
      // 100 = 204, y = 214 + 28 = 242.
      AddStepButton(steps[row][column].name, steps[row][column].step,
                    QRect(104 + column * 50, 214 + row * 28, 48, 26));
    }
  }
  // A height of 54 spans both rows of step buttons, from 214 to 268.
  QPushButton* systemYearButton = AddButton(this, "default", "系統年", QRect(412, 214, 70, 54));
  connect(systemYearButton, &QPushButton::clicked, this, &StartWindow::OnSystemYear);

  confirmButton_ = AddButton(this, "OK", "確定", QRect(104, 278, 80, 26));
  // In a plain QWidget the default flag does not route Enter to the button as a QDialog would;
  // keyPressEvent does that.
  confirmButton_->setDefault(true);
  connect(confirmButton_, &QPushButton::clicked, this, &StartWindow::OnConfirm);
  QPushButton* quit = AddButton(this, "quit", "結束", QRect(194, 278, 80, 26));
  connect(quit, &QPushButton::clicked, this, [this] { LeaveProgram(context_); });
  sexagenaryDaysBox_ = new QCheckBox("於月曆中顯示干支日", this);
  sexagenaryDaysBox_->setObjectName("displaykc");
  sexagenaryDaysBox_->setFont(fonts::System(11, true));
  SetTextColour(*sexagenaryDaysBox_, colours::Fuchsia);
  // Copied after SetTextColour, so the caption keeps its colour while Base and Text are replaced.
  QPalette tickBox = sexagenaryDaysBox_->palette();
  tickBox.setColor(QPalette::Base, colours::White);
  tickBox.setColor(QPalette::Text, colours::Black);
  sexagenaryDaysBox_->setPalette(tickBox);
  sexagenaryDaysBox_->setGeometry(292, 278, 220, 26);
  // The clicked signal comes from the user's action, not from setChecked, so a state set in code
  // reaches the context values only through ShowLastChoice.
  connect(sexagenaryDaysBox_, &QCheckBox::clicked, this, &StartWindow::OnSexagenaryDaysClicked);

  yearEdit_->setFocus();
  setTabOrder(yearEdit_, confirmButton_);
  setTabOrder(confirmButton_, quit);
  setTabOrder(quit, sexagenaryDaysBox_);
  setTabOrder(sexagenaryDaysBox_, systemYearButton);
}

void StartWindow::AddStepButton(const char* name, int step, QRect geometry) {
  // A negative number brings its own sign, a positive one needs the plus: 5 gives "+5", -5 gives
  // "-5".
  QPushButton* button = AddButton(this, name, step > 0 ? QString("+%1").arg(step) : QString::number(step), geometry);
  NameStepButton(*button, QStringLiteral("年份"), step);
  // Tab passes the step buttons by; a click still presses them.
  button->setFocusPolicy(Qt::ClickFocus);
  // The field is read at the click, so a step starts from whatever was typed. No range is tested
  // here: 3990 and "+100" show 4090, which OnConfirm then refuses.
  connect(button, &QPushButton::clicked, this,
          [this, step] { ShowWholeText(*yearEdit_, QString::fromStdString(IntText(ReadYear(*yearEdit_) + step))); });
}

// At creation: the system year, the program's version and date. The report directory stays the
// one the program was given, this run's own.
void StartWindow::SetUpAtCreation() {
  yearEdit_->setText(SystemYearText());
  yearEdit_->selectAll();
  // Stored before the window is first activated, since ShowLastChoice then overwrites the field
  // with selectedYear.
  context_.values.selectedYear = ReadYear(*yearEdit_);
  version_->setText(VersionText);
  releaseDate_->setText(ReleaseDateText);
  setWindowTitle(QString("Tavoli－") + VersionText);
}

// Each time the window becomes active: the year last chosen, and the check box's state.
void StartWindow::ShowLastChoice() {
  // Replaces any typed or stepped year that OnConfirm has not yet stored.
  ShowWholeText(*yearEdit_, QString::fromStdString(IntText(context_.values.selectedYear)));
  // Selected, so that typing replaces it.
  yearEdit_->selectAll();
  context_.values.showSexagenaryDays = sexagenaryDaysBox_->isChecked();
}

void StartWindow::OnSexagenaryDaysClicked() { context_.values.showSexagenaryDays = sexagenaryDaysBox_->isChecked(); }

void StartWindow::OnSystemYear() {
  const QString year = SystemYearText();
  if (year.isEmpty()) {
    // A refusal leaves the year in the field as it was.
    Refuse(context_, RangeRefusal);
    return;
  }
  yearEdit_->setText(year);
}

void StartWindow::OnConfirm() {
  ShowHourglass();
  DesktopValues& values = context_.values;
  // Stored before it is tested: a refused year stays in selectedYear until the next accepted one.
  values.selectedYear = ReadYear(*yearEdit_);
  if (values.selectedYear < FirstDesktopYear || values.selectedYear > LastDesktopYear) {
    Refuse(context_, RangeRefusal);
    return;
  }
  // Takes only the context, so selectedYear must already hold the accepted year.
  CompileAndTakeUpYear(context_);
  hide();
  BringToFront(*context_.windows.mainWindow);
}

bool StartWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) ShowLastChoice();
  if (event->type() == QEvent::Show) yearEdit_->setFocus();
  return QWidget::event(event);
}

// Enter presses the focused button, else "確定", as in a dialog with a default button.
void StartWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // A clicked step button keeps the focus, so Enter after a click on "+10" adds ten more instead
    // of confirming.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
      button->click();
    } else {
      confirmButton_->click();
    }
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void StartWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // Closing the window ends the program just as "結束" does, whereas OnConfirm merely hides it.
  LeaveProgram(context_);
}

}  // namespace tavoli
