#pragma once
// The launcher's two files: Launcher.tcx (50 entries of kind, folder, target and auto-start,
// then the window's left and top, the start page and a reserved number) and LcName.tcx (the
// 50 titles, one raw line each), and the icon pictures Launch<k>.bmp.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/launcher_window.h"

namespace tocotte {

class Program;

// Reads both files into the entries; a missing file leaves empty slots, a damaged one what
// could be read of it.
void ReadLauncherFiles(Program& program);
// Each writes its file when the entries it holds changed since it was read or written, so a
// launcher that was only looked at leaves its files byte for byte. True when the file holds
// the entries now (written, or nothing to write).
bool WriteLauncherFiles(Program& program);
bool WriteLaunchTitles(Program& program);

std::string FormatLauncherFile(const LaunchEntries& entries);
std::string FormatLaunchTitles(const LaunchEntries& entries);
// Reads the texts into entries as far as they make sense; false when a text is damaged.
bool ParseLauncherFile(std::string_view text, LaunchEntries& entries);
void ParseLaunchTitles(std::string_view text, LaunchEntries& entries);

// A title as LcName.tcx can hold it: a comma would split it on the next read and a double
// quote would end it, so they become "，" and "＂"; line breaks become spaces.
std::string StorableTitle(std::string_view title);
// Whether the record form and CP932 can hold a path or address exactly: no double quote, no
// line break, nothing CP932 lacks.
bool StorableLaunchText(std::string_view text);

// "Launch" + slot + ".bmp" in the program folder.
std::filesystem::path LaunchIconPath(const Program& program, int slot);

}  // namespace tocotte
