#pragma once
// Tells whether a fullscreen program (a film, a game, a presentation) is in front: on X11,
// the window the window manager names in _NET_ACTIVE_WINDOW carries
// _NET_WM_STATE_FULLSCREEN and is not one of her own windows. The watch follows the window
// manager's property changes on the root and on the active window; it never polls. Without
// a window manager that names the active window, with a window that has gone, and on any
// platform other than X11, nothing is in front.

#include <QAbstractNativeEventFilter>
#include <QtGui/qwindowdefs.h>
#include <cstdint>
#include <functional>
#include <memory>

namespace tocotte {

class FullscreenWatch : public QAbstractNativeEventFilter {
 public:
  // on_change is called with the new answer each time it changes (never from inside the
  // constructor: in_front() holds the answer at the start). is_hers says which windows are
  // her own; her own window in fullscreen is no reason to be quiet. Needs the application
  // object; the watch must not outlive it.
  FullscreenWatch(std::function<void(bool in_front)> on_change,
                  std::function<bool(WId window)> is_hers);
  ~FullscreenWatch() override;
  FullscreenWatch(const FullscreenWatch&) = delete;
  FullscreenWatch& operator=(const FullscreenWatch&) = delete;

  bool in_front() const { return in_front_; }

  bool nativeEventFilter(const QByteArray& event_type, void* message,
                         qintptr* result) override;

 private:
  struct X11;  // the connection, the root and the atoms; null off X11

  // Reads _NET_ACTIVE_WINDOW again and moves the property watch to the window it names.
  void FollowActiveWindow();
  // Stops watching the window followed so far.
  void LeaveActiveWindow();
  // Whether the active window is someone else's and in fullscreen now.
  bool ActiveIsFullscreen() const;
  // Calls back when the answer differs from the last one given.
  void Report(bool in_front);

  std::function<void(bool)> on_change_;
  std::function<bool(WId)> is_hers_;
  std::unique_ptr<X11> x11_;
  std::uint32_t active_ = 0;  // the window followed; 0 for none, or one of hers
  std::uint32_t active_mask_ = 0;  // its event mask of ours before the watch added to it
  bool in_front_ = false;
};

}  // namespace tocotte
