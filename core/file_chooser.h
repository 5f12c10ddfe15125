#pragma once
// A chooser of drives, folders and files drawn in a form's own list controls: a combo box of
// drives (the mount points the user can read, and the home folder), a list of the current
// folder's subfolders, and a list of its files that match a pattern such as "*.dcx" or pass a
// test of their own (the programs the user may start). A window names the controls it has; a
// chooser without a drive or folder list shows one folder's files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"

namespace tocotte {

// The mount points listed in a /proc/self/mounts text that are folders the user can open and
// list, skipping the kernel's own file systems, with the home folder first. Each appears once.
std::vector<std::filesystem::path> DrivesFromMounts(std::string_view mounts_text,
                                                    const std::filesystem::path& home);
// The same for this machine.
std::vector<std::filesystem::path> MachineDrives();

// Whether a file name matches a pattern of '*' and '?', ignoring ASCII case; several
// patterns may be separated by ';' ("*.txt;*.log").
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The folder's subfolders, by name; hidden ones (".name") are left out. Empty when the
// folder cannot be read.
std::vector<std::string> Subfolders(const std::filesystem::path& folder);
// The folder's regular files whose names match the pattern, by name.
std::vector<std::string> MatchingFiles(const std::filesystem::path& folder,
                                       std::string_view pattern);

// A test that picks a chooser's files by what they are rather than by their names.
using FileTest = bool (*)(const std::filesystem::path& file);
// A file the user may start: a regular file with execute permission for the user, or a
// desktop entry (".desktop"), which the desktop's opener starts. Here, programs carry no
// ".exe" to tell them by.
bool IsStartableFile(const std::filesystem::path& file);
// The folder's regular files that pass the test, by name.
std::vector<std::string> FilesPassing(const std::filesystem::path& folder, FileTest test);

// The row of the folder list that goes up to the parent folder.
inline constexpr char kParentFolderRow[] = "..";
// The folder list's first row names the folder it lists, after this mark ("▼ tocotte"); the
// root of a drive shows its whole path.
inline constexpr char kCurrentFolderMark[] = "▼ ";

struct FileChooserControls {
  std::string drive;   // combo box; "" for none
  std::string folder;  // list box; "" for none
  std::string file;    // list box
};

class FileChooser {
 public:
  FileChooser(FileChooserControls controls, std::string pattern)
      : controls_(std::move(controls)), pattern_(std::move(pattern)) {}
  FileChooser(FileChooserControls controls, FileTest test)
      : controls_(std::move(controls)), test_(test) {}

  // Shows the folder in the form's lists; the drives are looked up again each time.
  void Open(Form& form, const std::filesystem::path& folder,
            std::vector<std::filesystem::path> drives);
  // The drive list's row chosen: moves there. False when that drive cannot be listed; the
  // drive list then shows the current folder's drive again.
  bool ChooseDrive(Form& form, int row);
  // A folder list row opened: its subfolder, or the parent for "..". False when nothing moved.
  bool OpenFolderRow(Form& form, int row);
  // The file list's row: the file's full path, nullopt for no row.
  std::optional<std::filesystem::path> FileAt(const Form& form, int row) const;

  const std::filesystem::path& folder() const { return folder_; }
  const std::vector<std::filesystem::path>& drives() const { return drives_; }

 private:
  bool MoveTo(Form& form, const std::filesystem::path& folder);
  void ShowDriveOf(Form& form);

  FileChooserControls controls_;
  std::string pattern_;
  FileTest test_ = nullptr;  // when set, it picks the files instead of the pattern
  std::filesystem::path folder_;
  std::vector<std::filesystem::path> drives_;
};

// "folder" + "/" (when it does not end with one) + "name".
std::string JoinFolderAndName(const std::filesystem::path& folder, std::string_view name);

}  // namespace tocotte
