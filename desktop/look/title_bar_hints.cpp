#include "desktop/look/title_bar_hints.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstring>

namespace tavoli {

namespace {

// The Motif window manager hints (_MOTIF_WM_HINTS), as X11 window managers read them.
constexpr uint32_t HintsFunctions = 1;
constexpr uint32_t HintsDecorations = 2;
constexpr uint32_t FunctionMove = 4;
constexpr uint32_t FunctionMinimise = 8;
constexpr uint32_t FunctionMaximise = 16;
constexpr uint32_t FunctionClose = 32;
constexpr uint32_t DecorationBorder = 2;
constexpr uint32_t DecorationTitle = 8;
constexpr uint32_t DecorationMenu = 16;
constexpr uint32_t DecorationMinimise = 32;
constexpr uint32_t DecorationMaximise = 64;

struct MotifHints {
  uint32_t flags = HintsFunctions | HintsDecorations;
  uint32_t functions = FunctionMove;
  uint32_t decorations = DecorationBorder | DecorationTitle;
  int32_t inputMode = 0;
  uint32_t status = 0;
};

MotifHints HintsOf(Qt::WindowFlags flags) {
  MotifHints hints;
  if (flags & Qt::WindowSystemMenuHint) hints.decorations |= DecorationMenu;
  if (flags & Qt::WindowMinimizeButtonHint) {
    hints.functions |= FunctionMinimise;
    hints.decorations |= DecorationMinimise;
  }
  if (flags & Qt::WindowMaximizeButtonHint) {
    hints.functions |= FunctionMaximise;
    hints.decorations |= DecorationMaximise;
  }
  if (flags & Qt::WindowCloseButtonHint) hints.functions |= FunctionClose;
  return hints;
}

void SetMotifHints(QWidget& window) {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  static constexpr char Name[] = "_MOTIF_WM_HINTS";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(Name), Name), nullptr);
  if (!atom) return;
  const MotifHints hints = HintsOf(window.windowFlags());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom->atom,
                      atom->atom, 32, 5, &hints);
  std::free(atom);
  xcb_flush(connection);
}

// Qt writes its own hints when it makes the native window and when the flags change, both before
// the Show event; ours follow them before the window is mapped.
class TitleBarKeeper : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) SetMotifHints(*static_cast<QWidget*>(watched));
    return false;
  }
};

}  // namespace

void KeepTitleBarToFlags(QWidget& window) {
  static constexpr const char* Keeper = "tavoliTitleBarKeeper";
  if (window.property(Keeper).toBool()) return;
  window.setProperty(Keeper, true);
  window.installEventFilter(new TitleBarKeeper(&window));
}

}  // namespace tavoli
