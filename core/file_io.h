#pragma once
// Whole-file reads and writes of the program's data files.
//
// A whole-file write never leaves a half-written file behind: it writes a temporary file in
// the same folder, flushes it to disk and renames it over the old one. When anything fails
// the old file stays exactly as it was and the temporary file is removed.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tocotte {

// The bytes of a file; nullopt when it is missing or cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Replaces the file with bytes, atomically. False (and error set) on any failure.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                     std::string* error = nullptr);

// Appends bytes in one write, creating the file when missing.
bool AppendFileBytes(const std::filesystem::path& path, std::string_view bytes,
                     std::string* error = nullptr);

}  // namespace tocotte
