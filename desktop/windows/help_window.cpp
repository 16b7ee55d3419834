#include "desktop/windows/help_window.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop/look/colours.h"
#include "desktop/program/desktop_context.h"
#include "desktop/look/fonts.h"
#include "desktop/look/window_look.h"

namespace tavoli {

namespace {

constexpr int SmallestPoints = 1;
constexpr int LargestPoints = 72;
// The view's 15-pixel design font in points at 96 dpi, as the picture buttons count.
constexpr int DesignPoints = 15 * 72 / 96;
// Tabs stand every eight columns of the fixed-pitch font.
constexpr int TabColumns = 8;

// The picture of a picture button: a large or a small letter with an arrow.
QIcon SizeIcon(bool larger) {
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
  const QPolygon up{{16, 12}, {23, 12}, {19, 5}};
  const QPolygon down{{16, 8}, {23, 8}, {19, 15}};
  painter.drawPolygon(larger ? up : down);
  return QIcon(picture);
}

}  // namespace

THelpWindow::THelpWindow(DesktopContext& context, const Design& design)
    : context_(context), fontPoints_(DesignPoints) {
  setObjectName(design.name);
  setWindowTitle(design.caption);
  SetWindowLook(*this, 514, 364, colours::Black, TitleButtons::None, true);
  setFont(fonts::MsSansSerif(11));

  Memo = new QPlainTextEdit(this);
  Memo->setObjectName("Memo");
  Memo->setAccessibleName(design.caption);
  Memo->setReadOnly(true);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setGeometry(0, 0, design.viewWidth, 319);
  SetBackgroundColour(*Memo, design.viewColour);
  SetTextColour(*Memo, colours::Yellow);
  QStringList lines;
  for (std::string_view line : design.text) lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  // Fractional advances: a Chinese character and a box-drawing piece are exactly two Latin columns
  // wide at every size, so the tables stay boxed.
  Memo->document()->setUseDesignMetrics(true);
  Memo->setPlainText(lines.join('\n'));
  Memo->setFont(fonts::CourierNew(15));
  Memo->setTabStopDistance(TabColumns * QFontMetricsF(Memo->font()).horizontalAdvance('x'));

  ok = AddButton(this, "ok", "離開", QRect(219, 328, 75, 28));
  ok->setFont(fonts::System(16));
  ok->setDefault(true);
  BitBtn1 = AddButton(this, "BitBtn1", "", QRect(400, 328, 40, 28));
  BitBtn1->setIcon(SizeIcon(true));
  BitBtn1->setIconSize(QSize(24, 20));
  BitBtn1->setAccessibleName("放大字體");
  BitBtn1->setToolTip("放大字體");
  BitBtn2 = AddButton(this, "BitBtn2", "", QRect(446, 328, 40, 28));
  BitBtn2->setIcon(SizeIcon(false));
  BitBtn2->setIconSize(QSize(24, 20));
  BitBtn2->setAccessibleName("縮小字體");
  BitBtn2->setToolTip("縮小字體");
  connect(ok, &QPushButton::clicked, this, &THelpWindow::okClick);
  connect(BitBtn1, &QPushButton::clicked, this, &THelpWindow::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &THelpWindow::BitBtn2Click);
  CentreOnScreen(*this);
}

QStringList THelpWindow::Lines() const { return Memo->toPlainText().split('\n'); }

void THelpWindow::okClick() { hide(); }

void THelpWindow::BitBtn1Click() {
  if (fontPoints_ < LargestPoints) SetFontPoints(fontPoints_ + 1);
}

void THelpWindow::BitBtn2Click() {
  if (fontPoints_ > SmallestPoints) SetFontPoints(fontPoints_ - 1);
}

void THelpWindow::SetFontPoints(int points) {
  fontPoints_ = points;
  Memo->setFont(fonts::CourierNewPoints(points));
  Memo->setTabStopDistance(TabColumns * QFontMetricsF(Memo->font()).horizontalAdvance('x'));
}

}  // namespace tavoli
