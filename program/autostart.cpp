#include "program/autostart.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/file_io.h"
#include "core/utf8_text.h"

namespace tocotte {
namespace {

// Characters that make an Exec argument need quotes.
constexpr std::string_view kReservedInExec = " \t\n\r\"'\\><~|&;$*?#()`";

// What a failed file operation means to the user, in words she can say.
std::string ReasonText(int error_number) {
  switch (error_number) {
    case ENOSPC:
    case EDQUOT:
      return "ディスクがいっぱいです";
    case EACCES:
    case EPERM:
      return "書き込みの許可がありません";
    case EROFS:
      return "読み込み専用の場所です";
    case ENOTDIR:
    case EEXIST:
      return "フォルダーの場所に同じ名前のファイルがあります";
    case EISDIR:
      return "同じ名前のフォルダーがあります";
    case ENOENT:
      return "その場所が見つかりません";
    case EFBIG:
      return "ファイルの大きさの制限を超えました";
    case ENAMETOOLONG:
      return "名前が長すぎます";
    default:
      return std::generic_category().message(error_number);
  }
}

void SetProblem(std::string* problem, const std::string& reason, const std::filesystem::path& path) {
  if (problem) *problem = reason + "：" + path.string();
}


// A value can carry tab, newline and carriage return through its escapes; other control
// characters have no way into it.
bool FitsInEntry(std::string_view text) {
  if (!IsUtf8(text)) return false;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The desktop switches an entry off without removing it: Hidden=true, or GNOME's own key.
bool SwitchedOff(std::string_view text) {
  bool in_main_group = false;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.starts_with('[')) {
      in_main_group = line == "[Desktop Entry]";
      continue;
    }
    const auto equals = line.find('=');
    if (!in_main_group || equals == std::string_view::npos) continue;
    const std::string_view key = Trimmed(line.substr(0, equals));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    if ((key == "Hidden" && value == "true") ||
        (key == "X-GNOME-Autostart-enabled" && value == "false")) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool AutostartKnown(const FolderLayout& folders) {
  return !folders.autostart_file.empty() && !folders.executable.empty();
}

bool AutostartOn(const FolderLayout& folders) {
  if (folders.autostart_file.empty()) return false;
  const FileRead read = ReadFileChecked(folders.autostart_file, kSmallFileLimit);
  switch (read.problem) {
    case ReadProblem::kNone:
      return !SwitchedOff(*read.bytes);
    case ReadProblem::kUnreadable:
    case ReadProblem::kTooLarge:
      return true;  // there, and only removing it can be offered
    case ReadProblem::kMissing:
    case ReadProblem::kNotAFile:
      return false;
  }
  return false;
}

std::string ExecArgument(std::string_view argument) {
  std::string quoted;
  if (argument.empty() || argument.find_first_of(kReservedInExec) != std::string_view::npos) {
    quoted += '"';
    for (char c : argument) {
      if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
      quoted += c;
    }
    quoted += '"';
  } else {
    quoted = argument;
  }
  // The whole value is then a string, whose own escapes are undone before the quoting.
  std::string written;
  for (char c : quoted) {
    switch (c) {
      case '\\': written += "\\\\"; break;
      case '\n': written += "\\n"; break;
      case '\t': written += "\\t"; break;
      case '\r': written += "\\r"; break;
      case '%': written += "%%"; break;
      default: written += c;
    }
  }
  return written;
}

namespace {

// A path as a plain string value: only the value's own escapes.
std::string StringValue(std::string_view text) {
  std::string value;
  for (char c : text) {
    switch (c) {
      case '\\': value += "\\\\"; break;
      case '\n': value += "\\n"; break;
      case '\t': value += "\\t"; break;
      case '\r': value += "\\r"; break;
      default: value += c;
    }
  }
  return value;
}

}  // namespace

std::optional<std::string> AutostartEntryText(const FolderLayout& folders) {
  const std::string executable = folders.executable.string();
  const std::string program_folder = folders.program_folder.string();
  if (!FitsInEntry(executable) || (folders.chosen && !FitsInEntry(program_folder))) {
    return std::nullopt;
  }
  std::string exec = ExecArgument(executable);
  if (folders.chosen) exec += " --data-dir " + ExecArgument(program_folder);
  // Started by the session, she may go straight to the tray.
  exec += " " + std::string(kStartedAtLoginOption);
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Tocotte Pemiru\n"
         "Name[ja]=とこっと・ぺみるちゃん\n"
         "Comment=Pemiru sits beside a clock, talks with you and works as your secretary\n"
         "Comment[ja]=時計のそばでおしゃべりしながら、秘書としてお手伝いします\n"
         "Icon=tocotte\n"
         // Once the program is gone (the package removed) the session skips the entry
         // instead of failing to start it at every login.
         "TryExec=" + StringValue(executable) + "\n"
         "Exec=" + exec + "\n"
         "Terminal=false\n"
         "X-GNOME-Autostart-enabled=true\n"
         // Her tray icon needs the panel: these make the desktops that can wait for it wait.
         "X-GNOME-Autostart-Phase=Applications\n"
         "X-MATE-Autostart-Phase=Applications\n"
         "X-KDE-autostart-after=panel\n"
         "X-LXQt-Need-Tray=true\n";
}

bool AutostartTellsLogin(const FolderLayout& folders) {
  if (folders.autostart_file.empty()) return false;
  const FileRead read = ReadFileChecked(folders.autostart_file, kSmallFileLimit);
  return read.problem == ReadProblem::kNone &&
         read.bytes->find(std::string(" ") + kStartedAtLoginOption) != std::string::npos;
}

bool WriteAutostartEntry(const FolderLayout& folders, std::string* problem) {
  const std::filesystem::path& path = folders.autostart_file;
  if (!AutostartKnown(folders)) {
    SetProblem(problem, "自動起動の設定ファイルの場所が分かりません", path);
    return false;
  }
  const auto text = AutostartEntryText(folders);
  if (!text) {
    SetProblem(problem, "プログラムの場所に、設定ファイルに書けない文字が含まれています",
               folders.executable);
    return false;
  }
  const std::filesystem::path folder = path.parent_path();
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    SetProblem(problem, ReasonText(made.value()), folder);
    return false;
  }
  std::string error;
  errno = 0;
  if (!WriteFileAtomic(path, *text, &error)) {
    // The write's own description ends with the system's words for the failure; when they
    // are those of the last error, say it in hers.
    const int error_number = errno;
    const std::string_view system_words =
        error_number != 0 ? std::strerror(error_number) : std::string_view();
    const bool known = !system_words.empty() && std::string_view(error).ends_with(system_words);
    SetProblem(problem, known ? ReasonText(error_number) : error, path);
    return false;
  }
  return true;
}

bool RemoveAutostartEntry(const FolderLayout& folders, std::string* problem) {
  const std::filesystem::path& path = folders.autostart_file;
  if (path.empty()) {
    SetProblem(problem, "自動起動の設定ファイルの場所が分かりません", path);
    return false;
  }
  // Only the file itself: a folder of that name is not hers to remove.
  std::error_code kind_error;
  if (std::filesystem::is_directory(std::filesystem::symlink_status(path, kind_error))) {
    SetProblem(problem, ReasonText(EISDIR), path);
    return false;
  }
  std::error_code removed;
  std::filesystem::remove(path, removed);
  if (removed && removed != std::errc::no_such_file_or_directory) {
    SetProblem(problem, ReasonText(removed.value()), path);
    return false;
  }
  return true;
}

}  // namespace tocotte
