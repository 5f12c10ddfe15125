/*
 * Builds the drive, folder and file lists that a FileChooser puts into a form's controls.
 * MachineDrives reads /proc/self/mounts and passes its text and HOME to DrivesFromMounts, which
 * keeps each listable mount point that is not a kernel file system, once, with home first. Open
 * stores the drives, fills the drive combo and hands the folder to MoveTo. MoveTo normalizes the
 * path and refills the folder list with a marked current-folder row, "..", and Subfolders. It
 * refills the file list through the test or the pattern, and ShowDriveOf then selects the drive
 * that holds the folder. ChooseDrive and OpenFolderRow both go through MoveTo, so folder_ changes
 * only when the target can be listed.
 */
#include "core/file_chooser.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <system_error>

namespace tocotte {
namespace {

namespace fs = std::filesystem;

// File systems of the kernel's own: folders that hold nothing of the user's.
constexpr std::string_view kKernelFileSystems[] = {
    "proc",       "sysfs",     "cgroup",   "cgroup2",     "devpts",     "mqueue",
    "debugfs",    "tracefs",   "securityfs", "pstore",    "bpf",        "configfs",
    "fusectl",    "hugetlbfs", "autofs",   "binfmt_misc", "efivarfs",   "nsfs",
    "rpc_pipefs", "devtmpfs",  "selinuxfs", "fuse.gvfsd-fuse", "fuse.portal"};

// The mounts file writes a space, tab, newline and backslash in a path as \040, \011, \012
// and \134.
std::string Unescape(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // The bound requires three characters after the backslash; for "a\040b", at i=1 the digits
    // "040" give 0*64+4*8+0 = 32, a space, and i skips past them.
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        out += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    // A backslash not followed by three octal digits is copied as it stands.
    out += field[i];
  }
  return out;
}

bool ListableFolder(const fs::path& path) {
  std::error_code error;
  // Listing needs both read and search permission; an empty path is refused, and the error_code
  // overload keeps a missing path from throwing.
  return !path.empty() && fs::is_directory(path, error) && access(path.c_str(), R_OK | X_OK) == 0;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool MatchesOne(std::string_view name, std::string_view pattern) {
  // Greedy matching with one remembered star: linear enough for file names.
  std::size_t n = 0, p = 0, star = std::string_view::npos, after_star = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      after_star = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++after_star;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Once the name is used up, it matches only if the pattern is too, after trailing stars (which
  // may match nothing) are skipped.
  return p == pattern.size();
}

}  // namespace

std::vector<fs::path> DrivesFromMounts(std::string_view mounts_text, const fs::path& home) {
  std::vector<fs::path> drives;
  std::set<fs::path> seen;
  const auto add = [&](const fs::path& path) {
    // Paths are compared in normal form, so "/mnt/./x" and "/mnt/x" count once; the first one kept
    // wins, which puts home first when it is listable.
    if (!ListableFolder(path) || !seen.insert(path.lexically_normal()).second) return;
    drives.push_back(path.lexically_normal());
  };
  add(home);
  std::istringstream lines{std::string(mounts_text)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, mount_point, type;
    // A line's first three fields are device, mount point and type; a line with fewer is skipped.
    if (!(fields >> device >> mount_point >> type)) continue;
    if (std::find(std::begin(kKernelFileSystems), std::end(kKernelFileSystems), type) !=
        std::end(kKernelFileSystems)) {
      continue;
    }
    // Mount points are escaped in the text, so they are unescaped before the folder test.
    add(fs::path(Unescape(mount_point)));
  }
  return drives;
}

std::vector<fs::path> MachineDrives() {
  std::string mounts;
  // An unreadable mounts file leaves the text empty, so only the home folder can be found.
  if (std::ifstream in{"/proc/self/mounts"}) {
    mounts.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const char* home = std::getenv("HOME");
  std::vector<fs::path> drives = DrivesFromMounts(mounts, home ? fs::path(home) : fs::path());
  // When neither home nor any mount is listable, the root still gives the chooser one drive.
  if (drives.empty()) drives.push_back("/");
  return drives;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  while (true) {
    // Each ';'-separated piece is tried in turn; when no ';' is left, npos makes substr take the
    // rest and the loop ends after it.
    const std::size_t end = pattern.find(';');
    if (MatchesOne(name, pattern.substr(0, end))) return true;
    if (end == std::string_view::npos) return false;
    pattern.remove_prefix(end + 1);
  }
}

std::vector<std::string> Subfolders(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // A read error ends the listing with the names gathered so far; the byte-wise sort puts "B"
  // before "a".
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind_error;
    const std::string name = it->path().filename().string();
    // An entry whose kind cannot be read counts as no folder and is left out.
    if (name.starts_with('.') || !it->is_directory(kind_error)) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> MatchingFiles(const fs::path& folder, std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind_error;
    const std::string name = it->path().filename().string();
    if (!it->is_regular_file(kind_error) || !MatchesPattern(name, pattern)) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool IsStartableFile(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  // The ".desktop" check ignores case as MatchesOne does, so "App.DESKTOP" passes without execute
  // permission.
  return MatchesOne(file.filename().string(), "*.desktop") || access(file.c_str(), X_OK) == 0;
}

std::vector<std::string> FilesPassing(const fs::path& folder, FileTest test) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // The test alone decides, so unlike Subfolders no hidden name is skipped here.
    if (test(it->path())) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string JoinFolderAndName(const fs::path& folder, std::string_view name) {
  std::string path = folder.string();
  // An empty folder gives "/name", and "/" gives "/name" rather than "//name".
  if (path.empty() || path.back() != '/') path += '/';
  return path + std::string(name);
}

void FileChooser::Open(Form& form, const fs::path& folder, std::vector<fs::path> drives) {
  drives_ = std::move(drives);
  if (!controls_.drive.empty()) {
    std::vector<std::string> rows;
    for (const fs::path& drive : drives_) rows.push_back(drive.string());
    form.Control(controls_.drive).SetRows(std::move(rows));
  }
  // If the folder cannot be listed, the first drive is tried; if that fails too, the folder and
  // file lists keep what they showed.
  if (!MoveTo(form, folder) && !drives_.empty()) MoveTo(form, drives_.front());
}

bool FileChooser::ChooseDrive(Form& form, int row) {
  if (row >= 0 && static_cast<std::size_t>(row) < drives_.size() && MoveTo(form, drives_[row])) {
    return true;
  }
  // On any failure the combo points again at the drive of the unchanged folder.
  ShowDriveOf(form);
  return false;
}

bool FileChooser::OpenFolderRow(Form& form, int row) {
  if (controls_.folder.empty()) return false;
  const std::vector<std::string>& rows = form.Control(controls_.folder).rows();
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return false;
  // The first row names the current folder, so opening it moves nowhere.
  if (rows[row].starts_with(kCurrentFolderMark)) return false;
  const fs::path target =
      rows[row] == kParentFolderRow ? folder_.parent_path() : folder_ / rows[row];
  return MoveTo(form, target);
}

std::optional<fs::path> FileChooser::FileAt(const Form& form, int row) const {
  const std::vector<std::string>& rows = form.Control(controls_.file).rows();
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return std::nullopt;
  return fs::path(JoinFolderAndName(folder_, rows[row]));
}

bool FileChooser::MoveTo(Form& form, const fs::path& folder) {
  std::error_code error;
  // weakly_canonical resolves links and ".." in the part that exists; if it fails, a lexical
  // cleanup still turns "/a/b/.." into "/a/".
  fs::path target = fs::weakly_canonical(folder, error);
  if (error) target = folder.lexically_normal();
  if (!ListableFolder(target)) return false;
  folder_ = target;
  if (!controls_.folder.empty()) {
    std::vector<std::string> rows;
    // A root such as "/" has no relative path and shows whole as "▼ /"; "/home/u" shows "▼ u", and
    // a trailing-slash path with an empty filename shows whole.
    const fs::path name = folder_.has_relative_path() ? folder_.filename() : folder_;
    rows.push_back(kCurrentFolderMark + (name.empty() ? folder_ : name).string());
    if (folder_.has_relative_path()) rows.emplace_back(kParentFolderRow);
    for (std::string& name : Subfolders(folder_)) rows.push_back(std::move(name));
    ControlState& list = form.Control(controls_.folder);
    list.SetRows(std::move(rows));
    // Old selections would point at rows of the previous folder, so both lists are cleared.
    list.list_index = -1;
  }
  ControlState& files = form.Control(controls_.file);
  files.SetRows(test_ ? FilesPassing(folder_, test_) : MatchingFiles(folder_, pattern_));
  files.list_index = -1;
  ShowDriveOf(form);
  return true;
}

// The drive that holds the folder is the longest drive path it lies under.
void FileChooser::ShowDriveOf(Form& form) {
  if (controls_.drive.empty()) return;
  int best = -1;
  std::size_t best_length = 0;
  const std::string folder = folder_.string();
  for (std::size_t i = 0; i < drives_.size(); ++i) {
    const std::string drive = drives_[i].string();
    // For folder "/home/u/doc" with drives "/", "/home/u" and "/home/us": "/" holds everything,
    // "/home/u" is followed by '/', and "/home/us" fails, so "/home/u" wins with length 7.
    const bool under = folder == drive || drive == "/" ||
                       (folder.starts_with(drive) && folder[drive.size()] == '/');
    if (under && (best < 0 || drive.size() > best_length)) {
      best = static_cast<int>(i);
      best_length = drive.size();
    }
  }
  ControlState& combo = form.Control(controls_.drive);
  combo.list_index = best;
  // When no drive holds the folder, the combo's selection and text are cleared.
  combo.text = best >= 0 ? drives_[best].string() : std::string();
}

}  // namespace tocotte
