#pragma once
// The desktop-shell port: open a file, folder, web address or "mailto:" address with the
// user's own programs.
//
// Called by: core (launcher, manual, home page, mail). Implemented by: platform (xdg-open,
// or an executable started directly in its working folder) and tests (a recorder).
//
// Result codes: above 32 is success; 32 or below is a failure, told apart where possible:
//   2 file not found, 3 path not found, 5 access denied, 31 no program for it,
//   0 or another code up to 32 for anything else. ShellErrorText turns a failure into words.
// The call never waits for the opened program. Targets are passed as arguments, never
// through a command interpreter.

#include <string>

namespace tocotte {

enum class ShellVerb {
  kOpen,     // open a document, start a program, open a web or mailto: address
  kExplore,  // show a folder in the file manager
};

inline constexpr int kShellSuccess = 42;  // any value above 32 means success

class Shell {
 public:
  virtual ~Shell() = default;
  // target and working_folder in UTF-8; working_folder may be empty.
  virtual int Execute(ShellVerb verb, const std::string& target,
                      const std::string& working_folder) = 0;
};

}  // namespace tocotte
