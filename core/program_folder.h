#pragma once
// Where the program keeps its files.
//
// The program folder is one writable folder of the user's: the executable's own folder when
// it already holds User07.tcx (a portable install), otherwise $XDG_DATA_HOME/tocotte
// (~/.local/share/tocotte by default), created and seeded on first run with the default data
// files. Read-only assets (frames, chime, manual, icons, the default call picture) are looked
// up in the program folder first, so a user can replace one by dropping a file of the same
// name there, and then in the installed data folder.
//
// The installed data folder is "data" beside the executable (the build tree) or
// ../share/tocotte from it (an installed program). It holds defaults/ (seeded files) and
// assets/ (looked up in place).

#include <filesystem>
#include <string>

namespace tocotte {

inline constexpr const char* kUserSettingsFile = "User07.tcx";

struct FolderLayout {
  std::filesystem::path program_folder;
  std::filesystem::path data_folder;  // the installed data folder; may not exist
  bool portable = false;
  bool chosen = false;  // named on the command line (--data-dir)
  // The session's autostart entry for her ($XDG_CONFIG_HOME/autostart/tocotte.desktop) and
  // the running program, which that entry starts; empty when unknown.
  std::filesystem::path autostart_file;
  std::filesystem::path executable;
};

// xdg_data_home and home are the environment's values ("" when unset).
FolderLayout ResolveFolders(const std::filesystem::path& executable_folder,
                            const std::string& xdg_data_home, const std::string& home);

// Creates the program folder if needed and copies every default data file that is not
// there yet, or whose copy is empty or a cut-short start of the default (left by an
// interrupted earlier copy); never overwrites a file of the user's otherwise. Each copy is
// written whole or not at all. False when the folder cannot be made or a copy fails.
bool SeedProgramFolder(const FolderLayout& layout, std::string* error = nullptr);

// False when the installed data folder lacks the shipped defaults or assets: a program
// copied without its data, or a broken install.
bool ShippedDataPresent(const FolderLayout& layout);

// The program folder with a trailing separator.
std::string ProgramFolderText(const FolderLayout& layout);

// The file of that name in the program folder, else in the installed assets; the program
// folder's path when neither exists (so a caller reports the name the user can fix).
std::filesystem::path FindAsset(const FolderLayout& layout, const std::string& name);

}  // namespace tocotte
