#pragma once
// The font families the windows are laid out for ("System", "MS Sans Serif", "Times New Roman",
// 細明體, "Courier New"), each mapped once to fonts installed on Debian (Liberation, AR PL UMing,
// Noto CJK) so that Chinese text never shows as boxes. Sizes are pixels
// at 96 dpi unless a name says points.
#include <QFont>

namespace tavoli::fonts {

QFont System(int pixels, bool bold = false);
QFont MsSansSerif(int pixels);
QFont TimesNewRoman(int pixels);
QFont MingLiU(int pixels);  // 細明體
// Fixed pitch: a Chinese character takes exactly two columns of a Latin one, so the report texts
// line up as they were laid out.
QFont CourierNew(int pixels);
QFont CourierNewPoints(int points);

}  // namespace tavoli::fonts
