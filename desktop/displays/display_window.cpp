/*
 * Builds the common frame of the report windows and handles loading, text size, printing and
 * activation for them. A subclass passes its layout to the constructor, loads its file through
 * LoadReportFile and overrides Activated, OnQuit or PrintedLines where it differs. Showing or
 * activating the window leads to Activated, where a subclass can reload its text, unless the user
 * is only coming back from a dialog of the program. Leaving hides the window, so the object and
 * its place on the screen last until the next showing.
 */
#include "desktop/displays/display_window.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "desktop/context/desktop_context.h"
#include "desktop/context/message_window.h"
#include "desktop/context/year_change.h"
#include "desktop/displays/colour_memo.h"
#include "desktop/displays/print_command.h"
#include "desktop/look/accessible_names.h"
#include "desktop/look/colours.h"
#include "desktop/look/fonts.h"
#include "desktop/look/window_look.h"

namespace tavoli {

namespace {

inline constexpr int PrintedLineCount = 25;
inline constexpr int Margin = 6;

// A font's size in points from its size in pixels at 96 dpi, rounded.
int PointsOfPixels(int pixels) { return (pixels * 72 + 48) / 96; }

}  // namespace

DisplayWindow::DisplayWindow(DesktopContext& context, const Layout& layout) : context_(context) {
  setObjectName(layout.name);
  setWindowTitle(layout.caption);
  SetWindowLook(*this, layout.clientWidth, layout.clientHeight, colours::Silver, TitleButtons::None, true);

  view_ = new ColourMemo(this);
  view_->setObjectName("Memo");
  view_->setAccessibleName(layout.caption);
  // ButtonTop reads height(), so the window must have its size by now. At a height of 358 the
  // buttons start at 324 and the view is 318 high.
  view_->setGeometry(0, 0, layout.clientWidth, ButtonTop() - Margin);
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetBackgroundColour(*view_, colours::Black);
  SetTextColour(*view_, colours::Silver);

  // Each control starts where the last one ended plus a gap. From 184 the buttons stand at 184,
  // 252, 324 and 356; the label takes the rest from 390, which is 110 wide in a window of 506.
  int left = layout.firstButtonLeft;
  printButton_ = AddButton(this, "print", "列印", QRect(left, ButtonTop(), 64, ButtonHeight));
  left += 64 + 4;
  quitButton_ = AddButton(this, "quit", "離開", QRect(left, ButtonTop(), 64, ButtonHeight));
  left += 64 + 8;
  largerButton_ = AddButton(this, "BitBtn1", "＋", QRect(left, ButtonTop(), ButtonHeight, ButtonHeight));
  largerButton_->setAccessibleName(LargerTextName);
  largerButton_->setToolTip(LargerTextName);
  left += ButtonHeight + 4;
  smallerButton_ = AddButton(this, "BitBtn2", "－", QRect(left, ButtonTop(), ButtonHeight, ButtonHeight));
  smallerButton_->setAccessibleName(SmallerTextName);
  smallerButton_->setToolTip(SmallerTextName);
  left += ButtonHeight + 6;
  fontSizeLabel_ = AddLabel(this, "Label1", QString(), colours::Red, fonts::System(14),
                    QRect(left, ButtonTop(), layout.clientWidth - Margin - left, ButtonHeight),
                    Qt::AlignRight | Qt::AlignVCenter);
  // Otherwise Enter would press whichever of these buttons has the focus or comes first in the
  // dialog.
  for (QPushButton* button : {printButton_, quitButton_, largerButton_, smallerButton_}) button->setAutoDefault(false);

  connect(quitButton_, &QPushButton::clicked, this, &DisplayWindow::OnQuit);
  connect(printButton_, &QPushButton::clicked, this, &DisplayWindow::OnPrint);
  connect(largerButton_, &QPushButton::clicked, this, &DisplayWindow::OnLarger);
  connect(smallerButton_, &QPushButton::clicked, this, &DisplayWindow::OnSmaller);
  // Last, because it writes to both the view and the label. A layout of 12 pixels gives (864 + 48)
  // / 96, so 9 points.
  SetFontPoints(PointsOfPixels(layout.viewPixels));
}

int DisplayWindow::ButtonTop() const { return height() - Margin - ButtonHeight; }

QStringList DisplayWindow::Lines() const { return view_->Lines(); }

Outcome<> DisplayWindow::LoadReportFile(const std::string& name) {
  Outcome<> loaded = view_->LoadFromFile(name, context_.reportDirectory.Handle());
  // A cleaner of the temporary directory may have taken the file, or the whole directory, since
  // the year was compiled: the year's files are written again, once, while they are meant to be
  // there.
  if (loaded || context_.reportDirectory.Holds(name) || !context_.values.reportFilesMeant) return loaded;
  // A failure to rewrite is returned in place of the first one. The second load is final, so a
  // file that keeps vanishing causes no loop.
  if (Outcome<> rewritten = RewriteReportFiles(context_); !rewritten) return rewritten;
  return view_->LoadFromFile(name, context_.reportDirectory.Handle());
}

// The result lets a caller change its own state only once the new text is in the view.
bool DisplayWindow::LoadReportFileOrRefuse(const std::string& name) {
  const Outcome<> loaded = LoadReportFile(name);
  if (!loaded) Refuse(context_, QString::fromStdString(loaded.failure().message));
  return loaded.ok();
}

void DisplayWindow::ClearView() { view_->SetLines({}); }

void DisplayWindow::ShowFontSize() { fontSizeLabel_->setText("字元大小：" + QString::number(fontPoints_)); }

QStringList DisplayWindow::PrintedLines() const { return FirstLinesOf(Lines(), PrintedLineCount); }

void DisplayWindow::OnQuit() { hide(); }

void DisplayWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first showing is centred; later ones keep the place the user gave the window.
  if (!centred_) {
    CentreOnScreen(*this);
    centred_ = true;
  }
  // The activation that follows a showing may call this again, so overrides must bear running
  // twice in a row.
  Activated();
}

bool DisplayWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate) {
    // Left for the print confirmation, the printer setup or a message this window raised: coming
    // back from those is no new visit, so the month shown stays.
    const QWidget* now = QApplication::activeWindow();
    // With no active window, as when the user changes to another program, this is false, and
    // coming back counts as a new visit.
    leftForOwnDialog_ = now && (now == context_.windows.message || now->isModal());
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
void DisplayWindow::reject() { OnQuit(); }

void DisplayWindow::OnLarger() {
  if (fontPoints_ < LargestPoints) SetFontPoints(fontPoints_ + 1);
}

void DisplayWindow::OnSmaller() {
  if (fontPoints_ > SmallestPoints) SetFontPoints(fontPoints_ - 1);
}

// PrintedLines is virtual, so a subclass decides how much is printed; the paper gets the point
// size now on the screen.
void DisplayWindow::OnPrint() { ConfirmAndPrint(context_, PrintedLines(), fontPoints_); }

// Does not check the range: OnLarger and OnSmaller stop at 72 and 1. The new font reaches the
// view's changeEvent, which adjusts its scroll range and repaints.
void DisplayWindow::SetFontPoints(int points) {
  fontPoints_ = points;
  view_->setFont(fonts::CourierNewPoints(points));
  ShowFontSize();
}

}  // namespace tavoli
