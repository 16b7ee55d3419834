/*
 * Gives a plain text view a document whose layout replaces Qt's block heights with a whole number
 * of fixed-pitch lines.
 */
#include "desktop/look/line_spacing.h"

#include <QFontMetricsF>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace tavoli {

namespace {

// Each block as tall as its lines at the pitch; the text of a line keeps its own baseline.
class SpacedLinesLayout : public QPlainTextDocumentLayout {
 public:
  SpacedLinesLayout(QTextDocument* document, int extraPixels)
      : QPlainTextDocumentLayout(document), extraPixels_(extraPixels) {}

  QRectF blockBoundingRect(const QTextBlock& block) const override {
    QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block);
    if (rect.isNull() || !block.isVisible()) return rect;
    // The default font is read on each call, so a new font changes the pitch: spacing 14.2 and 2
    // extra pixels give 15 + 2 = 17, and a block wrapped into three lines is 51 high.
    const qreal pitch = std::ceil(QFontMetricsF(document()->defaultFont()).lineSpacing()) + extraPixels_;
    const qreal lastMargin = block.next().isValid() ? 0 : document()->documentMargin();
    rect.setHeight(std::max(1, block.layout()->lineCount()) * pitch + lastMargin);
    return rect;
  }

 private:
  int extraPixels_;
};

}  // namespace

void SpaceLines(QPlainTextEdit& view, int extraPixels) {
  auto* document = new QTextDocument(&view);
  document->setDefaultFont(view.font());
  // The layout must be in place before setDocument, because QPlainTextEdit accepts only documents
  // with a QPlainTextDocumentLayout.
  document->setDocumentLayout(new SpacedLinesLayout(document, extraPixels));
  view.setDocument(document);
}

}  // namespace tavoli
