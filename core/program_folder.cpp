#include "core/program_folder.h"

#include <system_error>

#include "core/file_io.h"

namespace tocotte {

namespace fs = std::filesystem;

FolderLayout ResolveFolders(const fs::path& executable_folder, const std::string& xdg_data_home,
                            const std::string& home) {
  FolderLayout layout;
  std::error_code ec;
  if (fs::exists(executable_folder / "data", ec)) {
    layout.data_folder = executable_folder / "data";
  } else {
    layout.data_folder = (executable_folder / ".." / "share" / "tocotte").lexically_normal();
  }
  if (fs::is_regular_file(executable_folder / kUserSettingsFile, ec)) {
    layout.program_folder = executable_folder;
    layout.portable = true;
    return layout;
  }
  // A relative XDG_DATA_HOME is invalid and must be ignored.
  fs::path data_home = xdg_data_home;
  if (data_home.empty() || data_home.is_relative()) {
    data_home = fs::path(home.empty() ? "." : home) / ".local" / "share";
  }
  layout.program_folder = data_home / "tocotte";
  return layout;
}

namespace {

// A copy that an earlier, interrupted seeding cut short holds the first bytes of the shipped
// file and nothing else, and stops where the disk filled: inside a line. A user who deleted
// the last lines of a file leaves whole lines, and keeps them.
bool IsCutShort(const std::string& copy, const std::string& shipped) {
  if (copy.empty()) return !shipped.empty();
  return copy.size() < shipped.size() && shipped.compare(0, copy.size(), copy) == 0 &&
         !copy.ends_with("\r\n");
}

bool NeedsSeeding(const fs::path& target, const std::string& shipped) {
  // Reading no more than the shipped size: anything longer is the user's and stays as it is.
  const FileRead own = ReadFileChecked(target, shipped.size());
  if (own.problem == ReadProblem::kMissing) return true;
  if (own.problem != ReadProblem::kNone) return false;
  return IsCutShort(*own.bytes, shipped);
}

}  // namespace

bool SeedProgramFolder(const FolderLayout& layout, std::string* error) {
  std::error_code ec;
  fs::create_directories(layout.program_folder, ec);
  if (ec || !fs::is_directory(layout.program_folder)) {
    if (error) *error = "cannot create " + layout.program_folder.string() + ": " + ec.message();
    return false;
  }
  const fs::path defaults = layout.data_folder / "defaults";
  if (!fs::is_directory(defaults, ec)) return true;
  bool ok = true;
  const auto failed = [&](const fs::path& name, const std::string& why) {
    ok = false;
    if (error) *error = "cannot copy " + name.string() + ": " + why;
  };
  fs::directory_iterator shipped_files(defaults, ec);
  if (ec) failed(defaults, ec.message());
  for (const auto& entry : shipped_files) {
    if (!entry.is_regular_file(ec)) continue;
    const fs::path name = entry.path().filename();
    // The shipped files are the program's own, so the largest bound of any format fits
    // them all; it only guards against a broken install.
    const FileRead shipped = ReadFileChecked(entry.path(), kLargeFileLimit);
    if (!shipped.bytes) {
      failed(name, entry.path().string() + ReadProblemText(shipped.problem));
      continue;
    }
    const fs::path target = layout.program_folder / name;
    if (!NeedsSeeding(target, *shipped.bytes)) continue;
    // Written whole or not at all: a full disk must not leave a cut-short copy behind.
    std::string why;
    if (!WriteFileAtomic(target, *shipped.bytes, &why)) failed(name, why);
  }
  return ok;
}

bool ShippedDataPresent(const FolderLayout& layout) {
  std::error_code ec;
  return fs::is_directory(layout.data_folder / "defaults", ec) &&
         fs::is_directory(layout.data_folder / "assets", ec);
}

std::string ProgramFolderText(const FolderLayout& layout) {
  std::string text = layout.program_folder.string();
  if (text.empty() || text.back() != fs::path::preferred_separator) {
    text += fs::path::preferred_separator;
  }
  return text;
}

fs::path FindAsset(const FolderLayout& layout, const std::string& name) {
  std::error_code ec;
  fs::path own = layout.program_folder / name;
  if (fs::exists(own, ec)) return own;
  fs::path shipped = layout.data_folder / "assets" / name;
  if (fs::exists(shipped, ec)) return shipped;
  return own;
}

}  // namespace tocotte
