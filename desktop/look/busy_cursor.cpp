/*
 * Pushes a wait cursor onto Qt's override stack only when the stack is empty, and later empties
 * the whole stack.
 */
#include "desktop/look/busy_cursor.h"

#include <QApplication>
#include <QCursor>

namespace tavoli {

void ShowHourglass() {
  if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void ShowNormalCursor() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace tavoli
