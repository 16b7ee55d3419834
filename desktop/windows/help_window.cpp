/*
 * Builds the shared help window: a read-only text view above a quit button and two buttons that
 * change the text size. The constructor takes what differs between the windows from the Layout and
 * fills the view once. After that only the font changes: OnLarger and OnSmaller check the limits
 * and pass the new size to SetFontPoints, which keeps the stored size, the font and the tab stops
 * in step.
 */
#include "desktop/windows/help_window.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop/context/desktop_context.h"
#include "desktop/look/accessible_names.h"
#include "desktop/look/colours.h"
#include "desktop/look/fonts.h"
#include "desktop/look/text_lines.h"
#include "desktop/look/window_look.h"

namespace tavoli {

namespace {

constexpr int SmallestPoints = 1;
constexpr int LargestPoints = 72;
// The view's starting font, 15 pixels at 96 dpi, in points as the picture buttons count.
constexpr int ViewPoints = 15 * 72 / 96;
// Tabs stand every eight columns of the fixed-pitch font.
constexpr int TabColumns = 8;

// The picture of a picture button: a large or a small letter with an arrow.
QIcon SizeIcon(bool larger) {
  // The letter takes the left 15 pixels and the arrow the columns from 16 to 23, so the two never
  // overlap.
  QPixmap picture(24, 20);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(colours::Navy);
  QFont font = fonts::TimesNewRoman(larger ? 18 : 11);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, 15, 20), Qt::AlignCenter, "A");
  painter.setBrush(larger ? colours::Green : colours::Maroon);
  painter.setPen(Qt::NoPen);
  // The tip lies at y 5, above the base at y 12; the other triangle has its tip at y 15, below its
  // base at y 8.
  const QPolygon up{{16, 12}, {23, 12}, {19, 5}};
  const QPolygon down{{16, 8}, {23, 8}, {19, 15}};
  painter.drawPolygon(larger ? up : down);
  return QIcon(picture);
}

}  // namespace

// fontPoints_ starts at 15 * 72 / 96 = 11, cut from 11.25, while the view itself starts at 15
// pixels. The first press of the larger button therefore asks for 12 points, and of the smaller
// one for 10.
HelpWindow::HelpWindow(DesktopContext& context, const Layout& layout)
    : context_(context), fontPoints_(ViewPoints) {
  setObjectName(layout.name);
  setWindowTitle(layout.caption);
  SetWindowLook(*this, 514, 364, colours::Black, TitleButtons::None, true);
  setFont(fonts::MsSansSerif(11));

  view_ = new QPlainTextEdit(this);
  view_->setObjectName("Memo");
  view_->setAccessibleName(layout.caption);
  view_->setReadOnly(true);
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view_->setGeometry(0, 0, layout.viewWidth, 319);
  SetBackgroundColour(*view_, layout.viewColour);
  SetTextColour(*view_, colours::Yellow);
  QStringList lines;
  for (std::string_view line : layout.text) lines << ToQString(line);
  // Fractional advances: a Chinese character and a box-drawing piece are exactly two Latin columns
  // wide at every size, so the tables stay boxed.
  view_->document()->setUseDesignMetrics(true);
  view_->setPlainText(lines.join('\n'));
  view_->setFont(fonts::CourierNew(15));
  // The distance is in pixels and measured from the view's own font, so it must follow setFont.
  view_->setTabStopDistance(TabColumns * QFontMetricsF(view_->font()).horizontalAdvance('x'));

  quitButton_ = AddButton(this, "ok", "離開", QRect(219, 328, 75, 28));
  quitButton_->setFont(fonts::System(16));
  quitButton_->setDefault(true);
  largerButton_ = AddButton(this, "BitBtn1", "", QRect(400, 328, 40, 28));
  largerButton_->setIcon(SizeIcon(true));
  largerButton_->setIconSize(QSize(24, 20));
  largerButton_->setAccessibleName(LargerTextName);
  largerButton_->setToolTip(LargerTextName);
  smallerButton_ = AddButton(this, "BitBtn2", "", QRect(446, 328, 40, 28));
  smallerButton_->setIcon(SizeIcon(false));
  smallerButton_->setIconSize(QSize(24, 20));
  smallerButton_->setAccessibleName(SmallerTextName);
  smallerButton_->setToolTip(SmallerTextName);
  connect(quitButton_, &QPushButton::clicked, this, &HelpWindow::OnQuit);
  connect(largerButton_, &QPushButton::clicked, this, &HelpWindow::OnLarger);
  connect(smallerButton_, &QPushButton::clicked, this, &HelpWindow::OnSmaller);
  CentreOnScreen(*this);
}

// An empty view gives a list with one empty string, not an empty list.
QStringList HelpWindow::Lines() const { return view_->toPlainText().split('\n'); }

void HelpWindow::OnQuit() { hide(); }

void HelpWindow::OnLarger() {
  if (fontPoints_ < LargestPoints) SetFontPoints(fontPoints_ + 1);
}

void HelpWindow::OnSmaller() {
  if (fontPoints_ > SmallestPoints) SetFontPoints(fontPoints_ - 1);
}

// Does not check the range itself; the callers keep points between SmallestPoints and
// LargestPoints.
void HelpWindow::SetFontPoints(int points) {
  fontPoints_ = points;
  view_->setFont(fonts::CourierNewPoints(points));
  // The tab distance does not follow the font by itself; without this line the columns would keep
  // the width of the old size.
  view_->setTabStopDistance(TabColumns * QFontMetricsF(view_->font()).horizontalAdvance('x'));
}

}  // namespace tavoli
