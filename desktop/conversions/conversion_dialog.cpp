/*
 * Gives the conversion dialogs their shared look, buttons and activation handling. Showing a
 * dialog requests activation, and the resulting WindowActivate event reaches event(), which calls
 * Activated() unless RefuseInput() has set backFromMessage_. The next activation uses that flag up
 * and hiding clears it, so a refusal does not suppress the handler at a later opening.
 */
#include "desktop/conversions/conversion_dialog.h"

#include <QEvent>
#include <QPushButton>

#include "desktop/context/desktop_context.h"
#include "desktop/context/message_window.h"
#include "desktop/conversions/dialog_parts.h"
#include "desktop/look/colours.h"
#include "desktop/look/text_lines.h"
#include "desktop/look/window_look.h"

namespace tavoli {

ConversionDialog::ConversionDialog(DesktopContext& context, const char* name, const QString& caption,
                                   int clientWidth, int clientHeight)
    : context_(context) {
  setObjectName(name);
  setWindowTitle(caption);
  setModal(false);
  setFont(DialogFont());
  SetWindowLook(*this, clientWidth, clientHeight, colours::Black, TitleButtons::None, true);
}

bool ConversionDialog::event(QEvent* event) {
  // The base class goes first, so Activated() runs after Qt's own handling of the activation.
  const bool handled = QDialog::event(event);
  if (event->type() == QEvent::WindowActivate) {
    if (backFromMessage_) {
      backFromMessage_ = false;
    } else {
      Activated();
    }
  }
  return handled;
}

void ConversionDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Once: afterwards the dialog stays where the user moved it.
  if (!centred_) {
    CentreOnScreen(*this);
    centred_ = true;
  }
  // Shown by a menu item: the dialog takes the keyboard, and so runs its activation handler.
  activateWindow();
}

void ConversionDialog::hideEvent(QHideEvent* event) {
  backFromMessage_ = false;
  QDialog::hideEvent(event);
}

void ConversionDialog::RefuseInput(std::string_view text, bool warningSound) {
  // Set first, so that the flag already stands should the activation arrive before Refuse()
  // returns.
  backFromMessage_ = true;
  Refuse(context_, ToQString(text), warningSound);
}

QPushButton* ConversionDialog::AddConvertButton(QRect geometry) {
  QPushButton* button = AddButton(this, "convert", "轉換", geometry);
  button->setDefault(true);
  return button;
}

QPushButton* ConversionDialog::AddQuitButton(QRect geometry) {
  QPushButton* button = AddButton(this, "quit", "離開", geometry);
  // Connected to hide() directly, because reject() is overridden to do nothing.
  connect(button, &QPushButton::clicked, this, &QWidget::hide);
  return button;
}

const YearAlmanac& ConversionDialog::Almanac() const { return context_.values.almanac; }
int ConversionDialog::SelectedYear() const { return context_.values.selectedYear; }

}  // namespace tavoli
