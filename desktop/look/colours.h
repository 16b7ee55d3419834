/*
 * Wraps the palette's red, green and blue values in QColor once each, so that drawing code can
 * pass them straight to Qt.
 */
#pragma once
// The sixteen named colours the windows are drawn in, as Qt colours.
#include <QColor>

#include "desktop/pure/rgb_colours.h"

namespace tavoli {

// The three-argument QColor constructor leaves alpha at 255, so every colour made here is opaque.
inline QColor ToQColor(RgbColour colour) { return QColor(colour.red, colour.green, colour.blue); }

}  // namespace tavoli

namespace tavoli::colours {

// Inline constants are one object for the whole program, however many source files include them.
inline const QColor Black = ToQColor(rgb::Black);
inline const QColor Maroon = ToQColor(rgb::Maroon);
inline const QColor Green = ToQColor(rgb::Green);
inline const QColor Olive = ToQColor(rgb::Olive);
inline const QColor Navy = ToQColor(rgb::Navy);
inline const QColor Purple = ToQColor(rgb::Purple);
inline const QColor Teal = ToQColor(rgb::Teal);
inline const QColor Gray = ToQColor(rgb::Gray);
inline const QColor Silver = ToQColor(rgb::Silver);
inline const QColor Red = ToQColor(rgb::Red);
inline const QColor Lime = ToQColor(rgb::Lime);
inline const QColor Yellow = ToQColor(rgb::Yellow);
inline const QColor Blue = ToQColor(rgb::Blue);
inline const QColor Fuchsia = ToQColor(rgb::Fuchsia);
inline const QColor Aqua = ToQColor(rgb::Aqua);
inline const QColor White = ToQColor(rgb::White);

}  // namespace tavoli::colours
