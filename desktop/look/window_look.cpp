/*
 * Gives windows and controls their shared size, colours, flags and placement. SetWindowLook fixes
 * these for a window and then hands it to KeepTitleBarToFlags, which applies the flags at each
 * show. The colour functions change a copy of the widget's palette and set it back, so its other
 * colours stay. ShowWholeText keeps its state on the field itself, as a dynamic property.
 */
#include "desktop/look/window_look.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "desktop/look/title_bar_hints.h"

namespace tavoli {

void SetWindowLook(QWidget& window, int clientWidth, int clientHeight, QColor background,
                   TitleButtons buttons, bool alwaysOnTop) {
  window.setFixedSize(clientWidth, clientHeight);
  SetBackgroundColour(window, background);
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (buttons == TitleButtons::SystemMenuAndMinimise) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  }
  if (alwaysOnTop) flags |= Qt::WindowStaysOnTopHint;
  // Replaces all flags at once and hides a window already visible, so the look is set before
  // showing.
  window.setWindowFlags(flags);
  KeepTitleBarToFlags(window);
}

void BringToFront(QWidget& window) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

void CentreOnScreen(QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // The frame is centred, not the client area, so the title bar counts too.
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

void SetBackgroundColour(QWidget& widget, QColor colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  // Text views and edit fields paint their background with Base, plain widgets with Window.
  palette.setColor(QPalette::Base, colour);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

void SetTextColour(QWidget& widget, QColor colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  widget.setPalette(palette);
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QColor colour, const QFont& font,
                 QRect geometry, Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  SetTextColour(*label, colour);
  label->setGeometry(geometry);
  label->setAlignment(alignment);
  return label;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  return button;
}

void ShowWholeText(QLineEdit& field, const QString& text) {
  static constexpr const char* TypingLimit = "tavoliTypingLimit";
  // Only the first call stores the field's own limit and connects the handler; a later one could
  // find a maximum already raised.
  if (!field.property(TypingLimit).isValid()) {
    field.setProperty(TypingLimit, field.maxLength());
    QObject::connect(&field, &QLineEdit::textEdited, &field, [&field](const QString& edited) {
      const int limit = field.property(TypingLimit).toInt();
      if (edited.size() <= limit) field.setMaxLength(limit);
    });
  }
  const int limit = field.property(TypingLimit).toInt();
  // With a limit of 4 and a text of 6 characters, the maximum becomes 6 before setText, which
  // would otherwise cut the text; editing it down to 4 restores the limit.
  field.setMaxLength(std::max(limit, static_cast<int>(text.size())));
  field.setText(text);
}

}  // namespace tavoli
