// Her command line and the choice of windowing platform, read before Qt starts.
#include "platform/command_line.h"

#include <QDir>
#include <gtest/gtest.h>

#include "platform/display_choice.h"

namespace tocotte {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, OptionsAreReadAndQtsOwnPassThrough) {
  struct Case {
    QStringList arguments;
    Action action;
    const char* text_has;
  };
  const Case cases[] = {
      {{"tocotte"}, Action::kRun, ""},
      {{"tocotte", "--help"}, Action::kHelp, "--data-dir <DIR>"},
      {{"tocotte", "-h"}, Action::kHelp, "Usage:"},
      {{"tocotte", "--version"}, Action::kVersion, "tocotte 1.1.0"},
      {{"tocotte", "-platform", "offscreen", "-style", "Fusion", "-reverse"}, Action::kRun, ""},
      {{"tocotte", "--frob"}, Action::kError, "frob"},
      {{"tocotte", "stray"}, Action::kError, "stray"},
      {{"tocotte", "--data-dir"}, Action::kError, "data-dir"},
      {{"tocotte", "--data-dir", ""}, Action::kError, "--data-dir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const CommandLine parsed = ParseCommandLine(c.arguments);
    EXPECT_EQ(parsed.action, c.action);
    EXPECT_TRUE(parsed.text.contains(QString::fromUtf8(c.text_has))) << parsed.text.toStdString();
    if (c.action == Action::kError) EXPECT_TRUE(parsed.text.contains("tocotte --help"));
  }
}

// "mine/../her" is resolved against the current folder with the ".." collapsed, giving <cwd>/her;
// the "--data-dir=/srv/her" form is read as well, and an absolute path is kept as given.
TEST(CommandLine, DataDirIsMadeAbsolute) {
  const CommandLine relative = ParseCommandLine({"tocotte", "--data-dir", "mine/../her"});
  EXPECT_EQ(relative.data_dir, QDir::current().absoluteFilePath("her"));
  EXPECT_EQ(ParseCommandLine({"tocotte", "--data-dir=/srv/her"}).data_dir, "/srv/her");
  // NamesPlatform answers only whether "-platform" itself is among the arguments; a --data-dir
  // value does not count.
  EXPECT_TRUE(NamesPlatform({"tocotte", "-platform", "xcb"}));
  EXPECT_FALSE(NamesPlatform({"tocotte", "--data-dir", "/srv/her"}));
}

TEST(CommandLine, LoginTellsThatTheSessionStartedHer) {
  // --login coming after --data-dir still yields kRun, sets at_login and keeps the folder; without
  // it at_login stays false.
  const CommandLine at_login = ParseCommandLine({"tocotte", "--data-dir", "/srv/her", "--login"});
  EXPECT_EQ(at_login.action, CommandLine::Action::kRun);
  EXPECT_TRUE(at_login.at_login);
  EXPECT_EQ(at_login.data_dir, "/srv/her");
  EXPECT_FALSE(ParseCommandLine({"tocotte"}).at_login);
}

// Only the Wayland session that also has an X display, with no platform chosen by the user, is
// steered to "xcb"; every other case leaves Qt's choice alone.
TEST(DisplayChoice, WaylandSessionsGoThroughXWaylandUnlessTheUserChose) {
  struct Case {
    const char* name;
    DisplayEnvironment environment;
    const char* platform;  // what she asks Qt for
    bool can_start;
  };
  const Case cases[] = {
      {"X11 session", {"", "x11", "", ":0", false}, "", true},
      {"Wayland with XWayland", {"", "wayland", "wayland-0", ":0", false}, "xcb", true},
      {"Wayland without XWayland", {"", "wayland", "wayland-0", "", false}, "", true},
      {"user's platform setting", {"wayland", "wayland", "wayland-0", ":0", false}, "", true},
      {"platform named on the command line", {"", "wayland", "wayland-0", ":0", true}, "", true},
      {"no display at all", {"", "", "", "", false}, "", false},
      {"xcb asked for without X", {"xcb", "wayland", "wayland-0", "", false}, "", false},
      {"fallback list", {"xcb;wayland", "", "wayland-0", "", false}, "", true},
      {"offscreen", {"offscreen", "", "", "", false}, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty platform means nothing is asked of Qt: it picks its own, or follows the user's
    // setting or the command line.
    EXPECT_EQ(PlatformToUse(c.environment), QString::fromLatin1(c.platform));
    const QString message = NoDisplayMessage(c.environment);
    // An empty message means she can start; a session without any display, or "xcb" asked for with
    // no X display, produces a message instead.
    EXPECT_EQ(message.isEmpty(), c.can_start) << message.toStdString();
  }
}

}  // namespace
}  // namespace tocotte
