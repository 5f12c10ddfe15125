#include "platform/fullscreen_watch.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <xcb/xcb.h>

namespace tocotte {

struct FullscreenWatch::X11 {
  xcb_connection_t* connection = nullptr;
  xcb_window_t root = XCB_WINDOW_NONE;
  xcb_atom_t active_window = XCB_ATOM_NONE;
  xcb_atom_t wm_state = XCB_ATOM_NONE;
  xcb_atom_t fullscreen = XCB_ATOM_NONE;
  std::uint32_t root_mask = 0;  // our mask on the root before the watch added to it
};

namespace {

// Requests on windows of other programs are checked, and their errors read here or
// discarded: a window may go at any moment, and an unchecked error would reach Qt, which
// prints it.

xcb_atom_t Intern(xcb_connection_t* c, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
  std::free(reply);
  return atom;
}

// The root of the screen Qt opened: the one the display name names, else the first.
xcb_window_t RootWindow(xcb_connection_t* c) {
  int screen = 0;
  char* host = nullptr;
  int display = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) screen = 0;
  std::free(host);
  auto it = xcb_setup_roots_iterator(xcb_get_setup(c));
  if (it.rem <= 0) return XCB_WINDOW_NONE;
  const xcb_window_t first = it.data->root;
  for (int i = 0; it.rem > 0; xcb_screen_next(&it), ++i)
    if (i == screen) return it.data->root;
  return first;
}

// Our event mask on a window; false when the window has gone.
bool ReadOurMask(xcb_connection_t* c, xcb_window_t window, std::uint32_t& mask) {
  xcb_generic_error_t* error = nullptr;
  xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
      c, xcb_get_window_attributes(c, window), &error);
  std::free(error);
  if (!reply) return false;
  mask = reply->your_event_mask;
  std::free(reply);
  return true;
}

void SetOurMask(xcb_connection_t* c, xcb_window_t window, std::uint32_t mask) {
  const xcb_void_cookie_t cookie =
      xcb_change_window_attributes_checked(c, window, XCB_CW_EVENT_MASK, &mask);
  xcb_discard_reply(c, cookie.sequence);
}

}  // namespace

FullscreenWatch::FullscreenWatch(std::function<void(bool)> on_change,
                                 std::function<bool(WId)> is_hers)
    : on_change_(std::move(on_change)), is_hers_(std::move(is_hers)) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = native ? native->connection() : nullptr;
  if (!c) return;

  auto x11 = std::make_unique<X11>();
  x11->connection = c;
  x11->root = RootWindow(c);
  x11->active_window = Intern(c, "_NET_ACTIVE_WINDOW");
  x11->wm_state = Intern(c, "_NET_WM_STATE");
  x11->fullscreen = Intern(c, "_NET_WM_STATE_FULLSCREEN");
  // Qt has its own events selected on the root: ours are added to them, never put instead.
  if (x11->root == XCB_WINDOW_NONE || !ReadOurMask(c, x11->root, x11->root_mask)) return;
  if (!(x11->root_mask & XCB_EVENT_MASK_PROPERTY_CHANGE))
    SetOurMask(c, x11->root, x11->root_mask | XCB_EVENT_MASK_PROPERTY_CHANGE);
  x11_ = std::move(x11);

  QCoreApplication::instance()->installNativeEventFilter(this);
  FollowActiveWindow();
  in_front_ = ActiveIsFullscreen();
}

FullscreenWatch::~FullscreenWatch() {
  if (!x11_) return;
  if (QCoreApplication* app = QCoreApplication::instance())
    app->removeNativeEventFilter(this);
  LeaveActiveWindow();
  if (!(x11_->root_mask & XCB_EVENT_MASK_PROPERTY_CHANGE))
    SetOurMask(x11_->connection, x11_->root, x11_->root_mask);
  xcb_flush(x11_->connection);
}

bool FullscreenWatch::nativeEventFilter(const QByteArray& event_type, void* message,
                                        qintptr*) {
  if (!x11_ || event_type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
  if (change->window == x11_->root && change->atom == x11_->active_window) {
    FollowActiveWindow();
    Report(ActiveIsFullscreen());
  } else if (active_ != 0 && change->window == active_ && change->atom == x11_->wm_state) {
    Report(ActiveIsFullscreen());
  }
  return false;  // Qt has uses of its own for changes on the root
}

void FullscreenWatch::FollowActiveWindow() {
  xcb_connection_t* c = x11_->connection;
  xcb_window_t named = XCB_WINDOW_NONE;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, x11_->root, x11_->active_window, XCB_ATOM_WINDOW, 0, 1),
      nullptr);
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
    named = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
  std::free(reply);

  if (named != XCB_WINDOW_NONE && is_hers_ && is_hers_(static_cast<WId>(named)))
    named = XCB_WINDOW_NONE;  // her own windows are never followed
  if (named == active_) return;
  LeaveActiveWindow();
  std::uint32_t mask = 0;
  if (named == XCB_WINDOW_NONE || !ReadOurMask(c, named, mask)) return;
  // Added to what this connection already selects there: some other window of this process
  // (a menu, a dialog) may be the active one.
  if (!(mask & XCB_EVENT_MASK_PROPERTY_CHANGE))
    SetOurMask(c, named, mask | XCB_EVENT_MASK_PROPERTY_CHANGE);
  active_ = named;
  active_mask_ = mask;
}

void FullscreenWatch::LeaveActiveWindow() {
  if (active_ == 0) return;
  if (!(active_mask_ & XCB_EVENT_MASK_PROPERTY_CHANGE))
    SetOurMask(x11_->connection, active_, active_mask_);
  xcb_flush(x11_->connection);
  active_ = 0;
  active_mask_ = 0;
}

bool FullscreenWatch::ActiveIsFullscreen() const {
  if (active_ == 0) return false;
  xcb_connection_t* c = x11_->connection;
  xcb_generic_error_t* error = nullptr;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, active_, x11_->wm_state, XCB_ATOM_ATOM, 0, 64), &error);
  std::free(error);  // a window that has gone is not in front
  bool fullscreen = false;
  if (reply && reply->format == 32) {
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / 4;
    for (int i = 0; i < count && !fullscreen; ++i) fullscreen = states[i] == x11_->fullscreen;
  }
  std::free(reply);
  return fullscreen;
}

void FullscreenWatch::Report(bool in_front) {
  if (in_front == in_front_) return;
  in_front_ = in_front;
  if (on_change_) on_change_(in_front);
}

}  // namespace tocotte
