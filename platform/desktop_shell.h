#pragma once
// Opens files, folders, web and mailto: addresses with the user's own programs.
//
// Programs marked executable are started directly in their working folder; a desktop entry
// (".desktop") is started as the application it describes (gio launch); everything else goes
// to the desktop's opener (xdg-open). Nothing here waits for the opened program, and no target
// ever passes through a command interpreter: it is one argument, always an absolute path or
// an address, so it can never be taken for an option.

#include <QString>
#include <string>

#include "core/ports/shell.h"

namespace tocotte {

class DesktopShell : public Shell {
 public:
  // opener, entry_launcher: program names looked up on PATH, or absolute paths (tests use
  // scripts). The entry launcher is called as: entry_launcher launch <file>.
  explicit DesktopShell(std::string opener = "xdg-open", std::string entry_launcher = "gio");

  int Execute(ShellVerb verb, const std::string& target,
              const std::string& working_folder) override;

 private:
  int StartOpener(const QString& argument, const QString& working_folder) const;
  int StartDesktopEntry(const QString& path, const QString& working_folder) const;

  std::string opener_;
  std::string entry_launcher_;
};

}  // namespace tocotte
