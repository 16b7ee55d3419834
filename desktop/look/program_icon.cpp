/*
 * Paints the icon into a transparent pixmap, with every measure derived from the requested size.
 */
#include "desktop/look/program_icon.h"

#include <QPainter>

#include "desktop/look/colours.h"
#include "desktop/look/fonts.h"

namespace tavoli {

QPixmap ProgramIcon(int size) {
  QPixmap icon(size, size);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colours::Black, 1));
  painter.setBrush(colours::White);
  // At size 32 the leaf runs from 1.5 to 30.5, the red band is 8 high, and the 20-pixel character
  // is centred in the 24 rows below.
  painter.drawRect(QRectF(1.5, 1.5, size - 3, size - 3));
  painter.setBrush(colours::Red);
  painter.drawRect(QRectF(1.5, 1.5, size - 3, size / 4.0));
  painter.setPen(colours::Red);
  // Smoothed, as an icon is scaled by the desktop.
  QFont face = fonts::MingLiU(size * 5 / 8);
  face.setStyleStrategy(QFont::PreferAntialias);
  painter.setFont(face);
  painter.drawText(QRect(0, size / 4, size, size * 3 / 4), Qt::AlignCenter, "曆");
  return icon;
}

}  // namespace tavoli
