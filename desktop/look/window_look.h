#pragma once
// The look the windows share: fixed client sizes in pixels at 96 dpi (Qt scales them with the
// screen's device pixel ratio), coloured backgrounds, fixed borders, always on top, centred.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavoli {

enum class TitleButtons {
  None,                   // closed only by the window's own buttons
  SystemMenuAndMinimise,  // the start and main windows
};

// Fixed client size, background colour, border and title-bar buttons, on top of the program's
// other windows when alwaysOnTop.
void SetWindowLook(QWidget& window, int clientWidth, int clientHeight, QColor background,
                   TitleButtons buttons, bool alwaysOnTop);
// Shows the window restored (a window the user minimised comes back), on top and active.
void BringToFront(QWidget& window);
// Moves the window to the middle of its screen.
void CentreOnScreen(QWidget& window);
// A background colour for any widget (views, panels).
void SetBackgroundColour(QWidget& widget, QColor colour);
void SetTextColour(QWidget& widget, QColor colour);

// A label with its object name, text colour and font at a place in its parent.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QColor colour, const QFont& font,
                 QRect geometry, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, QRect geometry);

// Puts a text the program made (a stepped or remembered number) into an edit field whole: the
// field's maximum length limits typing only. The field grows to hold the text and takes its own
// limit back once an edit makes the text fit it again.
void ShowWholeText(QLineEdit& field, const QString& text);

}  // namespace tavoli
