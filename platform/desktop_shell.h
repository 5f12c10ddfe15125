#pragma once
// Opens files, folders, web and mailto: addresses with the user's own programs.
//
// Programs marked executable are started directly in their working folder; everything else
// goes to the desktop's opener (xdg-open). Nothing here waits for the opened program, and no
// target ever passes through a command interpreter.

#include <QString>
#include <string>

#include "core/ports/shell.h"

namespace tocotte {

class DesktopShell : public Shell {
 public:
  // opener: a program name looked up on PATH, or an absolute path (tests use a script).
  explicit DesktopShell(std::string opener = "xdg-open");

  int Execute(ShellVerb verb, const std::string& target,
              const std::string& working_folder) override;

 private:
  int StartOpener(const QString& argument, const QString& working_folder) const;

  std::string opener_;
};

}  // namespace tocotte
