#pragma once
// Starting her with the user's session: the desktop's autostart entry for the running program.
//
// The entry is a desktop entry file in the session's autostart folder. She treats it as on
// when it is there and the desktop has not switched it off in it (Hidden, or GNOME's own
// switch), since that is what decides whether the session starts her.

#include <optional>
#include <string>
#include <string_view>

#include "core/program_folder.h"

namespace tocotte {

// Both the entry's place and the running program are known, so the entry can be made.
bool AutostartKnown(const FolderLayout& folders);

// The entry is there and not switched off.
bool AutostartOn(const FolderLayout& folders);

// One argument of an Exec line as it must be written in the entry: quoted when it holds a
// space or a character the line reserves, then with the string escapes of a value, and a
// literal percent doubled.
std::string ExecArgument(std::string_view argument);

// The entry's text (UTF-8, LF); nullopt when a path holds what an entry cannot carry (bytes
// that are not UTF-8, control characters).
std::optional<std::string> AutostartEntryText(const FolderLayout& folders);

// What the entry adds to her command line, so that she knows the session started her.
inline constexpr char kStartedAtLoginOption[] = "--login";

// The entry there starts her with that option (an entry of an older version does not).
bool AutostartTellsLogin(const FolderLayout& folders);

// Writes the entry whole, making the autostart folder when it is missing; or removes it (only
// that file; a missing one is not an error). On failure, problem is what went wrong as the
// user reads it, with the path: "ディスクがいっぱいです：/home/…/tocotte.desktop".
bool WriteAutostartEntry(const FolderLayout& folders, std::string* problem);
bool RemoveAutostartEntry(const FolderLayout& folders, std::string* problem);

}  // namespace tocotte
