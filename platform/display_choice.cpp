/*
 * Decides how Qt should reach a display from four environment variables and whether a platform was
 * named on the command line. PlatformToUse returns an empty name, leaving the choice to Qt, unless
 * the user named none and both a Wayland session and an X display are present, when it returns
 * "xcb". NoDisplayMessage returns text only when every platform Qt would try lacks its display
 * variable.
 */
#include "platform/display_choice.h"

#include <QStringList>

namespace tocotte {

DisplayEnvironment DisplayEnvironment::FromProcess(bool platform_argument) {
  return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE"),
          qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("DISPLAY"),
          platform_argument};
}

namespace {

bool OnWaylandSession(const DisplayEnvironment& e) {
  return !e.wayland_display.isEmpty() ||
         e.session_type.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
}

bool UserChosePlatform(const DisplayEnvironment& e) {
  return e.platform_argument || !e.qpa_platform.isEmpty();
}

}  // namespace

QString PlatformToUse(const DisplayEnvironment& e) {
  if (UserChosePlatform(e)) return {};
  if (OnWaylandSession(e) && !e.x11_display.isEmpty()) return QStringLiteral("xcb");
  return {};
}

QString NoDisplayMessage(const DisplayEnvironment& e) {
  // A platform named on the command line is Qt's to check.
  if (e.platform_argument) return {};
  QStringList platforms;
  if (e.qpa_platform.isEmpty()) {
    platforms = {QStringLiteral("xcb"), QStringLiteral("wayland")};
  } else {
    // "wayland;xcb" lists fallbacks; "xcb:option" carries options.
    for (const QString& entry : e.qpa_platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      // "wayland;xcb" gives wayland and xcb; "xcb:option" gives xcb.
      platforms << entry.section(QLatin1Char(':'), 0, 0).trimmed();
    }
  }
  for (const QString& platform : platforms) {
    if (platform == QLatin1String("xcb")) {
      if (!e.x11_display.isEmpty()) return {};
    } else if (platform.startsWith(QLatin1String("wayland"))) {
      if (!e.wayland_display.isEmpty()) return {};
    } else {
      return {};  // offscreen, vnc, eglfs…: no display server to look for
    }
  }
  // Reached only when each listed platform is xcb or a wayland one and none has its display
  // variable set.
  return QStringLiteral(
      "tocotte: 表示する画面が見つからないため起動できません（DISPLAY も WAYLAND_DISPLAY "
      "も設定されていません）。\n"
      "tocotte: no display to show her on (neither DISPLAY nor WAYLAND_DISPLAY is set); start "
      "her from a desktop session.\n");
}

}  // namespace tocotte
