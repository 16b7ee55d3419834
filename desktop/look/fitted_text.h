#pragma once
// Texts a window must show whole, fitted to the screen: a run without a place to break it (a long
// path or file name) loses its middle, so that its start, its end and the words around it stay.
#include <QFontMetrics>
#include <QString>

class QWidget;

namespace tavoli {

// text with every blank-separated run that cannot be wrapped within width pixels in metrics elided
// in its middle.
QString ElideLongRuns(const QString& text, const QFontMetrics& metrics, int width);

// The widest a message's text may be laid out on the screen of window: two thirds of its width.
int WidestMessageLine(const QWidget& window);

}  // namespace tavoli
