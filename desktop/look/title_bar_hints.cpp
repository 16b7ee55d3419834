#include "desktop/look/title_bar_hints.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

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

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// The window's types as Qt wrote them (_NET_WM_WINDOW_TYPE), most wanted first.
std::vector<xcb_atom_t> WindowTypes(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  std::vector<xcb_atom_t> types;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 32), nullptr);
  if (!reply) return types;
  if (reply->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    types.assign(atoms, atoms + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
  }
  std::free(reply);
  return types;
}

// openbox reads neither the Motif functions nor the decorations for its minimise and maximise
// buttons: it leaves them out only for toolbar and menu windows (and maximise for fixed sizes). A
// window that asks for neither is named a toolbar first, Qt's own type after it for the others.
void PutToolbarTypeFirst(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_atom_t property = Atom(connection, "_NET_WM_WINDOW_TYPE");
  const xcb_atom_t toolbar = Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR");
  if (property == XCB_ATOM_NONE || toolbar == XCB_ATOM_NONE) return;
  std::vector<xcb_atom_t> types = WindowTypes(connection, window, property);
  if (!types.empty() && types.front() == toolbar) return;
  std::erase(types, toolbar);
  types.insert(types.begin(), toolbar);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(types.size()), types.data());
}

void SetWindowManagerHints(QWidget& window) {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
  if (motif == XCB_ATOM_NONE) return;
  const MotifHints hints = HintsOf(window.windowFlags());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, &hints);
  if (!(hints.functions & (FunctionMinimise | FunctionMaximise))) PutToolbarTypeFirst(connection, id);
  xcb_flush(connection);
}

// Qt writes its own hints when it makes the native window and when the flags change, both before
// the Show event; ours follow them before the window is mapped.
class TitleBarKeeper : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) SetWindowManagerHints(*static_cast<QWidget*>(watched));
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
