/*
 * Fits message text to a pixel width: the text is rebuilt run by run, and only a run that Qt's
 * word wrapping still leaves too wide is shortened.
 */
#include "desktop/look/fitted_text.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

namespace tavoli {

QString ElideLongRuns(const QString& text, const QFontMetrics& metrics, int width) {
  static const QRegularExpression run(QStringLiteral("[^\\s]+"));
  QString fitted;
  qsizetype done = 0;
  for (QRegularExpressionMatchIterator runs = run.globalMatch(text); runs.hasNext();) {
    const QRegularExpressionMatch found = runs.next();
    // Copies the blanks and line breaks between runs unchanged; done marks the end of the last run
    // handled.
    fitted += text.mid(done, found.capturedStart() - done);
    const QString word = found.captured();
    // A run that word wrapping can break (between Chinese characters, after a slash) keeps all of it.
    const bool unbreakable = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, word).width() > width;
    fitted += unbreakable ? metrics.elidedText(word, Qt::ElideMiddle, width) : word;
    done = found.capturedEnd();
  }
  return fitted + text.mid(done);
}

int WidestMessageLine(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  // Without a screen the width 1024 is assumed, which gives 682; a screen 1920 wide gives 1280.
  const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
  return screenWidth * 2 / 3;
}

}  // namespace tavoli
