#include "desktop/windows/message_window.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "desktop/look/busy_cursor.h"
#include "desktop/look/colours.h"
#include "desktop/program/desktop_context.h"
#include "desktop/look/fonts.h"
#include "desktop/look/window_look.h"

namespace tavoli {

Twrong::Twrong(DesktopContext& context) : context_(context) {
  setObjectName("Twrong");
  setWindowTitle("錯誤");
  SetWindowLook(*this, 317, 83, colours::Black, TitleButtons::None, true);
  messages = AddLabel(this, "messages", "輸入年份必須為公元 -104 年至 4000 年.", colours::Yellow,
                      fonts::TimesNewRoman(16), QRect(21, 8, 274, 38), Qt::AlignCenter);
  messages->setWordWrap(true);
  messages->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Button1 = AddButton(this, "Button1", "確定", QRect(121, 52, 75, 25));
  Button1->setFont(fonts::MingLiU(16));
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &Twrong::Button1Click);
  CentreOnScreen(*this);
}

void Twrong::ShowMessage(const QString& text) {
  messages->setText(text);
  // The message ends whatever the hourglass stood for.
  defaultcursor();
  show();
  raise();
  activateWindow();
}

QString Twrong::MessageText() const { return messages->text(); }

void Twrong::Button1Click() {
  hide();
  defaultcursor();
}

bool Twrong::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) defaultcursor();
  return QDialog::event(event);
}

// Esc answers as "確定" does.
void Twrong::reject() { Button1Click(); }

void Twrong::defaultcursor() { ShowNormalCursor(); }

void Refuse(DesktopContext& context, const QString& text, bool warningSound) {
  context.windows.wrong->ShowMessage(text);
  if (warningSound) context.devices.BeepWarning();
}

}  // namespace tavoli
