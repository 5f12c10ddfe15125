#pragma once
// Files for the readers that only take a path: one folder per process, in memory where the
// system has /dev/shm (a fuzz run writes its files thousands of times a second), removed
// when the process ends normally.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tocotte::fuzz {

const std::filesystem::path& ScratchFolder();

// Plain writes and reads, so that setting up an input does not go through the code under test.
void PutFile(const std::filesystem::path& path, std::string_view bytes);
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);
std::optional<std::string> GetFile(const std::filesystem::path& path);

// Removes everything inside the folder, keeping the folder.
void EmptyFolder(const std::filesystem::path& folder);

}  // namespace tocotte::fuzz
