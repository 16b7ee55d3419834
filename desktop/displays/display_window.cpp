#include "desktop/displays/display_window.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "desktop/displays/colour_memo.h"
#include "desktop/look/colours.h"
#include "desktop/program/desktop_context.h"
#include "desktop/look/fonts.h"
#include "desktop/windows/message_window.h"
#include "desktop/displays/print_command.h"
#include "desktop/look/window_look.h"

namespace tavoli {

namespace {

inline constexpr int PrintedLineCount = 25;
inline constexpr int Margin = 6;

// A font's size in points as the design gives it in pixels at 96 dpi, rounded.
int PointsOfPixels(int pixels) { return (pixels * 72 + 48) / 96; }

}  // namespace

DisplayWindow::DisplayWindow(DesktopContext& context, const Design& design) : context_(context) {
  setObjectName(design.name);
  setWindowTitle(design.caption);
  SetWindowLook(*this, design.clientWidth, design.clientHeight, colours::Silver, TitleButtons::None, true);

  Memo = new TColorMemo(this);
  Memo->setObjectName("Memo");
  Memo->setAccessibleName(design.caption);
  Memo->setGeometry(0, 0, design.clientWidth, ButtonTop() - Margin);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetBackgroundColour(*Memo, colours::Black);
  SetTextColour(*Memo, colours::Silver);

  int left = design.firstButtonLeft;
  print = AddButton(this, "print", "列印", QRect(left, ButtonTop(), 64, ButtonHeight));
  left += 64 + 4;
  quit = AddButton(this, "quit", "離開", QRect(left, ButtonTop(), 64, ButtonHeight));
  left += 64 + 8;
  BitBtn1 = AddButton(this, "BitBtn1", "＋", QRect(left, ButtonTop(), ButtonHeight, ButtonHeight));
  BitBtn1->setAccessibleName("字體放大");
  BitBtn1->setToolTip("字體放大");
  left += ButtonHeight + 4;
  BitBtn2 = AddButton(this, "BitBtn2", "－", QRect(left, ButtonTop(), ButtonHeight, ButtonHeight));
  BitBtn2->setAccessibleName("字體縮小");
  BitBtn2->setToolTip("字體縮小");
  left += ButtonHeight + 6;
  Label1 = AddLabel(this, "Label1", QString(), colours::Red, fonts::System(14),
                    QRect(left, ButtonTop(), design.clientWidth - Margin - left, ButtonHeight),
                    Qt::AlignRight | Qt::AlignVCenter);
  for (QPushButton* button : {print, quit, BitBtn1, BitBtn2}) button->setAutoDefault(false);

  connect(quit, &QPushButton::clicked, this, &DisplayWindow::quitClick);
  connect(print, &QPushButton::clicked, this, &DisplayWindow::printClick);
  connect(BitBtn1, &QPushButton::clicked, this, &DisplayWindow::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &DisplayWindow::kk);
  SetFontPoints(PointsOfPixels(design.viewPixels));
}

int DisplayWindow::ButtonTop() const { return height() - Margin - ButtonHeight; }

QStringList DisplayWindow::Lines() const { return Memo->Lines(); }

bool DisplayWindow::LoadReportFile(const std::string& name, QString& failure) {
  return Memo->LoadFromFile(name, failure, context_.reportDirectory.Handle());
}

bool DisplayWindow::LoadReportFileOrRefuse(const std::string& name) {
  QString failure;
  if (LoadReportFile(name, failure)) return true;
  Refuse(context_, failure);
  return false;
}

void DisplayWindow::ClearView() { Memo->SetLines({}); }

void DisplayWindow::ShowFontSize() { Label1->setText("字元大小：" + QString::number(fontPoints_)); }

QStringList DisplayWindow::PrintedLines() const { return FirstLinesOf(Lines(), PrintedLineCount); }

void DisplayWindow::quitClick() { hide(); }

void DisplayWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!centred_) {
    CentreOnScreen(*this);
    centred_ = true;
  }
  Activated();
}

bool DisplayWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate) {
    // Left for the print confirmation, the printer setup or a message this window raised: coming
    // back from those is no new visit, so the month shown stays.
    const QWidget* now = QApplication::activeWindow();
    leftForOwnDialog_ = now && (now == context_.windows.wrong || now->isModal());
  } else if (event->type() == QEvent::WindowActivate) {
    if (leftForOwnDialog_) {
      leftForOwnDialog_ = false;
    } else {
      Activated();
    }
  }
  return QDialog::event(event);
}

void DisplayWindow::Activated() { ShowFontSize(); }

// Esc leaves the window as "離開" does.
void DisplayWindow::reject() { quitClick(); }

void DisplayWindow::BitBtn1Click() {
  if (fontPoints_ < LargestPoints) SetFontPoints(fontPoints_ + 1);
}

void DisplayWindow::kk() {
  if (fontPoints_ > SmallestPoints) SetFontPoints(fontPoints_ - 1);
}

void DisplayWindow::printClick() { ConfirmAndPrint(context_, PrintedLines(), fontPoints_); }

void DisplayWindow::SetFontPoints(int points) {
  fontPoints_ = points;
  Memo->setFont(fonts::CourierNewPoints(points));
  ShowFontSize();
}

}  // namespace tavoli
