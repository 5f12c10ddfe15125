#include "launcher/launch_opening.h"

#include <filesystem>
#include <string>

#include "character/system_menu.h"
#include "chat/web_collection.h"
#include "core/chat_log.h"
#include "core/launcher_window.h"
#include "core/program.h"
#include "core/shell_error_text.h"
#include "launcher/launcher_bar.h"

namespace tocotte {
namespace {

// The shell's own codes, for targets refused before the shell is asked.
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;

// Only a full path names one thing: a relative one would depend on whatever folder the
// program happens to run in.
bool IsFullPath(const std::string& path) {
  return !path.empty() && std::filesystem::path(path).is_absolute();
}

std::string WorkingFolderOf(const std::string& folder) {
  if (!IsFullPath(folder)) return {};
  std::string text = folder;
  if (text.back() != std::filesystem::path::preferred_separator) {
    text += std::filesystem::path::preferred_separator;
  }
  return text;
}

// Folders show in the file manager, files open with their program in their folder.
int OpenPath(Program& program, int slot) {
  const LaunchEntries& e = program.launcher.entries;
  if (e.LaunchKind[slot] == kLaunchFolder) {
    if (!IsFullPath(e.LaunchDir[slot])) return kPathNotFound;
    return program.ports.shell.Execute(ShellVerb::kExplore, e.LaunchDir[slot], "");
  }
  if (!IsFullPath(e.LaunchTarget[slot])) return kFileNotFound;
  return program.ports.shell.Execute(ShellVerb::kOpen, e.LaunchTarget[slot],
                                     WorkingFolderOf(e.LaunchDir[slot]));
}

// At start-up she opens the entry herself, without a word when it works.
int OpenAtStart(Program& program, int slot) {
  const LaunchEntries& e = program.launcher.entries;
  const std::string target = e.LaunchTarget[slot];
  switch (e.LaunchKind[slot]) {
    case kLaunchFolder:
    case kLaunchFile:
      return OpenPath(program, slot);
    case kLaunchMail:
      return program.ports.shell.Execute(ShellVerb::kOpen, MailtoAddress(target),
                                         program.ProgramFolder());
    case kLaunchWeb:
      if (!IsWebAddress(target)) return kFileNotFound;
      // The page's text comes into the notebook in the background; the next entries open
      // without waiting for it.
      program.fetch_into_notebook(target);
      return program.ports.shell.Execute(ShellVerb::kOpen, target, program.ProgramFolder());
    default:
      return kShellSuccess;
  }
}

}  // namespace

bool IsLaunchSlotFilled(const LaunchEntries& e, int slot) {
  if (slot < 1 || slot > kLaunchSlots) return false;
  const Int16 kind = e.LaunchKind[slot];
  return kind >= kLaunchFolder && kind <= kLaunchWeb && !e.LaunchTarget[slot].empty();
}

void OpenLaunchEntry(Program& program, int slot) {
  if (!IsLaunchSlotFilled(program.launcher.entries, slot)) return;
  const LaunchEntries& e = program.launcher.entries;
  const std::string target = e.LaunchTarget[slot];
  switch (e.LaunchKind[slot]) {
    case kLaunchFolder:
    case kLaunchFile: {
      const int result = OpenPath(program, slot);
      if (result <= 32) {
        ShowLauncherTitle(program, ShellErrorSentence(result));
      } else {
        RestartLauncherTitleCount(program);
      }
      break;
    }
    case kLaunchMail:
      OpenMail(program, target);
      break;
    case kLaunchWeb:
      if (IsWebAddress(target)) {
        OpenUrl(program, target);
      } else {
        ShowLauncherTitle(program, ShellErrorSentence(kFileNotFound));
      }
      break;
    default:
      break;
  }
}

void OpenAutoStartEntries(Program& program) {
  for (int slot = 1; slot <= kLaunchSlots; ++slot) {
    const LaunchEntries& e = program.launcher.entries;
    if (!IsLaunchSlotFilled(e, slot) || e.LaunchAuto[slot] != 1) continue;
    const int result = OpenAtStart(program, slot);
    if (result <= 32) {
      ShowLine(program, std::string(ShellErrorLine(result)));
      LogPemiruLine(program);
    }
  }
}

}  // namespace tocotte
