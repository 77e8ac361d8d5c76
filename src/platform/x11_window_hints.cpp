#include "platform/x11_window_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QList>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

// The connection to the X server, or none when the program does not run under X.
xcb_connection_t* x11Connection() {
#if QT_CONFIG(xcb)
  auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
#else
  return nullptr;
#endif
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
  return reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The atoms a window's property lists now; none where it has no such list.
QList<xcb_atom_t> atomList(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024),
      nullptr));
  if (reply == nullptr || reply->type != XCB_ATOM_ATOM || reply->format != 32) return {};
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  return QList<xcb_atom_t>(atoms, atoms + xcb_get_property_value_length(reply.get()) / 4);
}

void setAtomList(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                 const QList<xcb_atom_t>& atoms) {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                      std::uint32_t(atoms.size()), atoms.constData());
  xcb_flush(connection);
}

}  // namespace

void x11LeaveOutOfTaskbar(const QWindow& window) {
  xcb_connection_t* connection = x11Connection();
  if (connection == nullptr) return;
  const xcb_window_t id = xcb_window_t(window.winId());
  const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
  // Qt adds its own states to these when it maps the window.
  QList<xcb_atom_t> states = atomList(connection, id, state);
  for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
    const xcb_atom_t skip = atom(connection, name);
    if (!states.contains(skip)) states.append(skip);
  }
  setAtomList(connection, id, state, states);
}

void x11AnnounceAsNormalWindow(const QWindow& window) {
  xcb_connection_t* connection = x11Connection();
  if (connection == nullptr) return;
  const xcb_window_t id = xcb_window_t(window.winId());
  const xcb_atom_t type = atom(connection, "_NET_WM_WINDOW_TYPE");
  // Qt's list with the dialog's type taken out: what Qt says of a normal
  // window of the same look (a frameless one stays frameless under KWin).
  QList<xcb_atom_t> types = atomList(connection, id, type);
  types.removeAll(atom(connection, "_NET_WM_WINDOW_TYPE_DIALOG"));
  const xcb_atom_t normal = atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL");
  if (!types.contains(normal)) types.append(normal);
  setAtomList(connection, id, type, types);
}

}  // namespace platform
