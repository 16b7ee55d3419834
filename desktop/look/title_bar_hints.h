#pragma once
// The title-bar buttons a window manager offers, held to the ones the window asks for. Qt tells
// an X11 window manager which functions a window has only when it asks for at least one button;
// a window that asks for none is offered all of them (openbox shows minimise and maximise). Each
// time such a window is shown, its Motif hints are set to say: moved, nothing else.
class QWidget;

namespace tavoli {

// From now on, whenever window is shown on an X11 screen, its Motif hints offer the functions of
// its window flags alone.
void KeepTitleBarToFlags(QWidget& window);

}  // namespace tavoli
