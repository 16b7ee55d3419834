#pragma once
// The title-bar buttons a window manager offers, held to the ones the window asks for. Qt tells
// an X11 window manager which functions a window has only when it asks for at least one button;
// a window that asks for none is offered all of them (openbox shows minimise and maximise). Each
// time such a window is shown, its Motif hints are set to say: moved, title and border, nothing
// else; and, as openbox keeps its minimise button whatever the Motif hints say, its window type
// is set to toolbar first.
class QWidget;

namespace tavoli {

// From now on, whenever window is shown on an X11 screen, the window manager is offered the
// functions and buttons of its window flags alone.
void KeepTitleBarToFlags(QWidget& window);

}  // namespace tavoli
