#pragma once
// Whole-file reads and writes of the program's data files.
//
// A read takes only a regular file, never waits (a FIFO or a device is refused, not opened
// for a blocking read) and never takes more than a bound that fits the file's format, so no
// file can stall or exhaust the program. A whole-file write never leaves a half-written file
// behind: it writes a temporary file in the same folder, flushes it to disk, renames it over
// the old one and flushes the folder. When anything fails the old file stays exactly as it
// was and the temporary file is removed. An append adds all of its bytes or none.
//
// The user's choices about a file outlive every save. A symbolic link stays a link: the file
// it names (however many links away) gets the new bytes, written atomically beside it. The
// replaced file keeps its mode and, where the process may keep it, its owner and group. A
// name that holds anything but a regular file (a FIFO, a device, a folder) is never
// replaced. A new file gets the user's umask, or is private when it holds what the user wrote.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tocotte {

// What the data files may hold at the most, by format: the small settings and list files,
// and the dictionary and the learning files, which grow with use.
inline constexpr std::size_t kSmallFileLimit = 1 << 20;
inline constexpr std::size_t kLargeFileLimit = 256u << 20;

enum class ReadProblem {
  kNone,
  kMissing,     // nothing of that name
  kNotAFile,    // a folder, a FIFO, a device
  kUnreadable,  // exists, but cannot be opened or read (permissions, I/O error)
  kTooLarge,    // larger than its format allows
};

struct FileRead {
  std::optional<std::string> bytes;  // set when problem is kNone
  ReadProblem problem = ReadProblem::kNone;
};

FileRead ReadFileChecked(const std::filesystem::path& path, std::size_t max_bytes);

// The bytes of a file; nullopt on any problem.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path,
                                         std::size_t max_bytes = kSmallFileLimit);

// The problem as the user reads it after a file's name: "が見つかりません", …
std::string ReadProblemText(ReadProblem problem);

// Who may read a file that a write creates.
enum class NewFileAccess {
  kUsersChoice,  // 0666 less the umask, as any program's new files
  kPrivate,      // 0600: the day's logs and the memo pages hold what the user wrote
};

// Replaces the file with bytes, atomically. False (and error set) on any failure.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                     std::string* error = nullptr,
                     NewFileAccess access = NewFileAccess::kUsersChoice);

// Appends bytes, creating the file when missing. On failure (a full disk) the file is cut
// back to what it held before: never half a line or half a character.
bool AppendFileBytes(const std::filesystem::path& path, std::string_view bytes,
                     std::string* error = nullptr,
                     NewFileAccess access = NewFileAccess::kUsersChoice);

// Removes from the folder the temporary files of writes cut short (a kill, a power cut):
// regular files of the writes' own name pattern whose process no longer runs. Returns how
// many were removed.
std::size_t RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// How many writes and appends the program has made, whatever their outcome: what keeps a copy
// of a file can tell that the program itself may have changed it without asking the system.
std::uint64_t FileWritesMade();

}  // namespace tocotte
