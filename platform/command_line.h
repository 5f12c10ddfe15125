#pragma once
// Her command line: --help, --version and --data-dir, read before the application object
// exists so that the first two print and end without touching the display. Qt's own options
// (-platform, -display, -style, …) pass through to Qt.

#include <QString>
#include <QStringList>
#include <filesystem>

namespace tocotte {

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kError };
  Action action = Action::kRun;
  QString data_dir;  // --data-dir as an absolute path; empty when not given
  bool at_login = false;  // --login: the session started her (her autostart entry)
  QString text;      // what to print for kHelp, kVersion and kError
};

// The exit status for options the program does not know.
inline constexpr int kExitBadOption = 2;

// arguments: the whole command line, the program's name first.
CommandLine ParseCommandLine(const QStringList& arguments);

// The --data-dir folder with the bytes the system gave (a folder name need not be valid
// UTF-8, and a QString would change it), made absolute; empty when not given. For a command
// line ParseCommandLine accepted.
std::filesystem::path DataDirOf(int argc, const char* const* argv);

// True when the command line names the windowing platform (-platform).
bool NamesPlatform(const QStringList& arguments);

}  // namespace tocotte
