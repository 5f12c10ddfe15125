#include "core/program_folder.h"

#include <system_error>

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
  for (const auto& entry : fs::directory_iterator(defaults, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const fs::path target = layout.program_folder / entry.path().filename();
    if (fs::exists(target, ec)) continue;
    fs::copy_file(entry.path(), target, fs::copy_options::skip_existing, ec);
    if (ec) {
      ok = false;
      if (error) *error = "cannot copy " + entry.path().filename().string() + ": " + ec.message();
    }
  }
  return ok;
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
