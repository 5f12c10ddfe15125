#pragma once
// Which windowing platform she runs on. She places her windows at absolute positions and keeps
// them on top, which Wayland does not let an application do: on a Wayland session that has
// XWayland she runs as an X11 client, unless the user chose a platform. Without any display
// server she says so and ends, instead of Qt's abort.

#include <QString>

namespace tocotte {

struct DisplayEnvironment {
  QString qpa_platform;     // QT_QPA_PLATFORM
  QString session_type;     // XDG_SESSION_TYPE
  QString wayland_display;  // WAYLAND_DISPLAY
  QString x11_display;      // DISPLAY
  bool platform_argument = false;  // -platform on the command line

  static DisplayEnvironment FromProcess(bool platform_argument);
};

// The platform to ask Qt for; empty leaves the choice to the user's setting or to Qt.
QString PlatformToUse(const DisplayEnvironment& environment);

// Empty when a display can be reached for the platform Qt will use; otherwise what to tell
// the user.
QString NoDisplayMessage(const DisplayEnvironment& environment);

}  // namespace tocotte
