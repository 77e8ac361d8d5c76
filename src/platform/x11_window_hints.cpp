#include "platform/x11_window_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QList>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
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

// Rewrites a window's list of atoms in `property` (an unmapped window's, which
// Qt then keeps): the atoms named in `removed` taken out, those in `added` put in
// where missing, the others left in their order.
void changeAtomList(const QWindow& window, const char* property,
                    std::initializer_list<const char*> removed,
                    std::initializer_list<const char*> added) {
  xcb_connection_t* connection = x11Connection();
  if (connection == nullptr) return;
  const xcb_window_t id = xcb_window_t(window.winId());
  const xcb_atom_t listed = atom(connection, property);
  QList<xcb_atom_t> atoms;
  {
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, listed, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (reply != nullptr && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
      const auto* now = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
      atoms = QList<xcb_atom_t>(now, now + xcb_get_property_value_length(reply.get()) / 4);
    }
  }
  for (const char* name : removed) atoms.removeAll(atom(connection, name));
  for (const char* name : added) {
    const xcb_atom_t wanted = atom(connection, name);
    if (!atoms.contains(wanted)) atoms.append(wanted);
  }
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, listed, XCB_ATOM_ATOM, 32,
                      std::uint32_t(atoms.size()), atoms.constData());
  xcb_flush(connection);
}

}  // namespace

// Qt adds its own states to these when it maps the window.
void x11LeaveOutOfTaskbar(const QWindow& window) {
  changeAtomList(window, "_NET_WM_STATE", {},
                 {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
}

// Qt's list with the dialog's type taken out: what Qt says of a normal window
// of the same look (a frameless one stays frameless under KWin).
void x11AnnounceAsNormalWindow(const QWindow& window) {
  changeAtomList(window, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DIALOG"},
                 {"_NET_WM_WINDOW_TYPE_NORMAL"});
}

}  // namespace platform
