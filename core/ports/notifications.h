#pragma once
// The desktop-notification port: a call that reaches the user while her windows cannot (in
// the tray, quiet, or behind a fullscreen program).
//
// Called by: core (the calls). Implemented by: platform (the desktop's notification service
// over D-Bus) and tests (a recorder). The user's click on the notice's action comes back on
// the user-interface thread through the callback the platform was given, with the notice's
// action key.

#include <string>

namespace tocotte {

struct DesktopNotice {
  std::string title;
  std::string body;
  std::string action_key;      // what a click on the action reports; empty: no action
  std::string action_caption;  // the action's button text
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  // Sends the notice and returns at once: a service that is slow or fails never holds up the
  // caller. False when the desktop has no notification service (then nothing was sent).
  virtual bool Notify(const DesktopNotice& notice) = 0;
};

}  // namespace tocotte
