#include "desktop/look/fonts.h"

#include <QStringList>

namespace tavoli::fonts {

namespace {

QFont Family(const QStringList& families, int pixels, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixels > 0 ? pixels : 1);
  font.setBold(bold);
  return font;
}

const QStringList SansFamilies{"Liberation Sans", "Noto Sans CJK TC", "AR PL UMing TW"};
const QStringList SerifFamilies{"Liberation Serif", "AR PL UMing TW", "Noto Serif CJK TC"};
const QStringList MingFamilies{"AR PL UMing TW", "Noto Serif CJK TC"};
// AR PL UMing TW draws every ASCII character half an em wide and every Chinese one a whole em, so
// a Chinese character is exactly two Latin columns at every size. Noto Sans Mono CJK misses by a
// 64th of a pixel per character at most sizes, which adds up across a table.
const QStringList MonoFamilies{"AR PL UMing TW", "Noto Sans Mono CJK TC", "Liberation Mono"};

}  // namespace

QFont System(int pixels, bool bold) { return Family(SansFamilies, pixels, bold); }
QFont MsSansSerif(int pixels) { return Family(SansFamilies, pixels, false); }
// Smoothed, the serif faces' thin strokes never reach their colour (yellow shows as olive).
QFont TimesNewRoman(int pixels) {
  QFont font = Family(SerifFamilies, pixels, false);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}
QFont MingLiU(int pixels) {
  QFont font = Family(MingFamilies, pixels, false);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

QFont CourierNew(int pixels) {
  QFont font = Family(MonoFamilies, pixels, false);
  font.setFixedPitch(true);
  font.setStyleHint(QFont::Monospace);
  // Full hinting would round each advance to whole pixels (6.5 to 7 beside 13 for a Chinese
  // character at 13 pixels); vertical hinting keeps the face's own advances and crisp lines.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  // Smoothed, the face's one-pixel strokes never reach their colour (lime shows as dark green at
  // 12 pixels); unsmoothed, the views draw in the rules' own colours, from the face's hand-made
  // bitmaps at 11 to 16 pixels.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

QFont CourierNewPoints(int points) {
  QFont font = CourierNew(12);
  font.setPointSize(points > 0 ? points : 1);
  return font;
}

}  // namespace tavoli::fonts
