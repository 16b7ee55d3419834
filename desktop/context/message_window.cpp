#include "desktop/context/message_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>
#include <QLabel>
#include <QPushButton>

#include "desktop/context/desktop_context.h"
#include "desktop/look/busy_cursor.h"
#include "desktop/look/colours.h"
#include "desktop/look/fitted_text.h"
#include "desktop/look/fonts.h"
#include "desktop/look/window_look.h"

namespace tavoli {

namespace {

// The window's own size and the places of its label and button, from which it grows.
constexpr int ClientWidth = 317;
constexpr int ClientHeight = 83;
constexpr int LabelLeft = 21;
constexpr int LabelTop = 8;
constexpr int LabelWidth = 274;
constexpr int LabelHeight = 38;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 6;

}  // namespace

MessageWindow::MessageWindow(DesktopContext& context) : context_(context) {
  setObjectName("Twrong");
  setWindowTitle("錯誤");
  SetWindowLook(*this, 317, 83, colours::Black, TitleButtons::None, true);
  message_ = AddLabel(this, "messages", "輸入年份必須為公元 -104 年至 4000 年.", colours::Yellow,
                      fonts::TimesNewRoman(16), QRect(LabelLeft, LabelTop, LabelWidth, LabelHeight), Qt::AlignCenter);
  message_->setWordWrap(true);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  okButton_ = AddButton(this, "Button1", "確定", QRect((ClientWidth - ButtonWidth) / 2, 52, ButtonWidth, ButtonHeight));
  okButton_->setFont(fonts::MingLiU(16));
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &MessageWindow::OnOk);
  CentreOnScreen(*this);
}

void MessageWindow::ShowMessage(const QString& text) {
  text_ = text;
  FitToText();
  // The message ends whatever the hourglass stood for.
  ShowNormalCursor();
  BringToFront(*this);
}

QString MessageWindow::MessageText() const { return text_; }

// The window keeps its size while the text fits the label; a longer one widens it up to two thirds
// of the screen and then wraps onto more lines, a path too long even for that losing its middle.
void MessageWindow::FitToText() {
  const QFontMetrics metrics(message_->font());
  const int widest = std::max(LabelWidth, WidestMessageLine(*this));
  const QString shown = ElideLongRuns(text_, metrics, widest);
  message_->setText(shown);
  const int natural = metrics.boundingRect(QRect(0, 0, widest, 100000), Qt::TextWordWrap, shown).width();
  const int width = std::clamp(natural, LabelWidth, widest);
  const int height = std::max(LabelHeight, message_->heightForWidth(width));
  const QSize client(width + 2 * LabelLeft + 1, LabelTop + height + ButtonGap + ButtonHeight + ButtonGap);
  const QSize fitted = width == LabelWidth && height == LabelHeight ? QSize(ClientWidth, ClientHeight) : client;
  message_->setGeometry(LabelLeft, LabelTop, fitted.width() - 2 * LabelLeft - 1, height);
  okButton_->move((fitted.width() - ButtonWidth) / 2, fitted.height() - ButtonGap - ButtonHeight);
  if (fitted != size()) {
    setFixedSize(fitted);
    CentreOnScreen(*this);
  }
}

void MessageWindow::OnOk() {
  hide();
  ShowNormalCursor();
}

bool MessageWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) ShowNormalCursor();
  return QDialog::event(event);
}

// Esc answers as "確定" does.
void MessageWindow::reject() { OnOk(); }

void Refuse(DesktopContext& context, const QString& text, bool warningSound) {
  context.windows.message->ShowMessage(text);
  if (warningSound) context.devices.BeepWarning();
}

}  // namespace tavoli
