/*
 * Shows a text in one shared window and turns the hourglass back into the normal cursor. Other
 * code calls Refuse, which finds the window through the context, so a new message replaces the one
 * still showing. The button and Esc both end in OnOk, which hides the window and keeps it for the
 * next message.
 */
#include "desktop/windows/message_window.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "desktop/look/busy_cursor.h"
#include "desktop/look/colours.h"
#include "desktop/look/fonts.h"
#include "desktop/look/window_look.h"
#include "desktop/program/desktop_context.h"

namespace tavoli {

MessageWindow::MessageWindow(DesktopContext& context) : context_(context) {
  setObjectName("Twrong");
  setWindowTitle("錯誤");
  SetWindowLook(*this, 317, 83, colours::Black, TitleButtons::None, true);
  // A starting text only; ShowMessage replaces it before the window is raised.
  message_ = AddLabel(this, "messages", "輸入年份必須為公元 -104 年至 4000 年.", colours::Yellow,
                      fonts::TimesNewRoman(16), QRect(21, 8, 274, 38), Qt::AlignCenter);
  message_->setWordWrap(true);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  okButton_ = AddButton(this, "Button1", "確定", QRect(121, 52, 75, 25));
  okButton_->setFont(fonts::MingLiU(16));
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &MessageWindow::OnOk);
  CentreOnScreen(*this);
}

void MessageWindow::ShowMessage(const QString& text) {
  message_->setText(text);
  // The message ends whatever the hourglass stood for.
  ShowNormalCursor();
  BringToFront(*this);
}

QString MessageWindow::MessageText() const { return message_->text(); }

void MessageWindow::OnOk() {
  hide();
  ShowNormalCursor();
}

bool MessageWindow::event(QEvent* event) {
  // Covers an hourglass set while the message was already up: returning to the window restores the
  // cursor. The event still goes on to QDialog.
  if (event->type() == QEvent::WindowActivate) ShowNormalCursor();
  return QDialog::event(event);
}

// Esc answers as "確定" does.
void MessageWindow::reject() { OnOk(); }

// The window must exist in context.windows before the first refusal. The call does not wait for an
// answer, so callers go on or return by themselves.
void Refuse(DesktopContext& context, const QString& text, bool warningSound) {
  context.windows.message->ShowMessage(text);
  if (warningSound) context.devices.BeepWarning();
}

}  // namespace tavoli
