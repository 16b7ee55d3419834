#pragma once
// Lines of a plain text view a fixed pitch apart: the line spacing of the view's font, rounded up
// to whole pixels, and some pixels more. The fixed-pitch face has no gap of its own between lines,
// so stacked characters (二 over 三) would touch; a line of Chinese in a Latin face would push its
// line apart from the others with the taller metrics of the Chinese face it falls back to.
class QPlainTextEdit;

namespace tavoli {

// Gives view a document whose layout sets its lines extraPixels more than the font's spacing
// apart; the pitch follows the view's font when it changes.
void SpaceLines(QPlainTextEdit& view, int extraPixels);

}  // namespace tavoli
