#include "ui/clipboard_manager_handover.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace calsheet {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

xcb_window_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t selection) {
  xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, selection), nullptr);
  if (reply == nullptr) return XCB_WINDOW_NONE;
  const xcb_window_t owner = reply->owner;
  std::free(reply);
  return owner;
}

}  // namespace

std::unique_ptr<ClipboardManagerHandover> ClipboardManagerHandover::Start(
    std::chrono::milliseconds patience, Done done) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return nullptr;
  xcb_connection_t* connection = x11->connection();
  const xcb_atom_t manager = Atom(connection, "CLIPBOARD_MANAGER");
  if (manager == XCB_ATOM_NONE || SelectionOwner(connection, manager) == XCB_WINDOW_NONE) {
    return nullptr;
  }

  const xcb_window_t requestor = xcb_generate_id(connection);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, requestor, screen->root, -1, -1, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  // The formats worth keeping: the two encoded pictures, not Qt's own in-process image.
  const xcb_atom_t property = Atom(connection, "CALSHEET_SAVE_TARGETS");
  const std::array<xcb_atom_t, 2> targets{Atom(connection, "image/png"),
                                          Atom(connection, "image/bmp")};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32,
                      targets.size(), targets.data());
  xcb_convert_selection(connection, requestor, manager, Atom(connection, "SAVE_TARGETS"), property,
                        XCB_CURRENT_TIME);
  xcb_flush(connection);

  std::unique_ptr<ClipboardManagerHandover> handover(
      new ClipboardManagerHandover(connection, requestor, manager, std::move(done)));
  handover->patience_.setSingleShot(true);
  QObject::connect(&handover->patience_, &QTimer::timeout,
                   [raw = handover.get()] { raw->Finish(false); });
  handover->patience_.start(patience);
  QCoreApplication::instance()->installNativeEventFilter(handover.get());
  return handover;
}

ClipboardManagerHandover::ClipboardManagerHandover(xcb_connection_t* connection,
                                                   std::uint32_t requestor, std::uint32_t manager,
                                                   Done done)
    : connection_(connection), requestor_(requestor), manager_(manager), done_(std::move(done)) {}

ClipboardManagerHandover::~ClipboardManagerHandover() {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
  xcb_destroy_window(connection_, requestor_);
  xcb_flush(connection_);
}

bool ClipboardManagerHandover::nativeEventFilter(const QByteArray& eventType, void* message,
                                                 qintptr*) {
  if (eventType != "xcb_generic_event_t" || !done_) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY) return false;
  const auto* notify = static_cast<const xcb_selection_notify_event_t*>(message);
  if (notify->requestor != requestor_ || notify->selection != manager_) return false;
  // The manager names the request's property when it has saved the data, none when it refuses.
  Finish(notify->property != XCB_ATOM_NONE);
  return true;
}

void ClipboardManagerHandover::Finish(bool saved) {
  patience_.stop();
  if (Done done = std::exchange(done_, nullptr)) done(saved);
}

}  // namespace calsheet
